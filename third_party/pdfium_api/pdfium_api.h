// The part of PDFium's public C interface that Nolvane calls, declared from
// PDFium's API documentation (the prebuilt library ships no headers). Types
// and constants keep PDFium's names so the calls read as in its docs. A test
// compares every function, struct and constant here with the bindings the
// pinned wheel generated from the same build's headers.
#pragma once

extern "C" {

using FPDF_BOOL = int;
using FPDF_DWORD = unsigned long;
using FPDF_STRING = const char*;
using FPDF_BYTESTRING = const char*;
using FPDF_WCHAR = unsigned short;
using FPDF_WIDESTRING = const FPDF_WCHAR*;

struct fpdf_document_t__;
struct fpdf_page_t__;
struct fpdf_bitmap_t__;
struct fpdf_textpage_t__;
struct fpdf_schhandle_t__;
struct fpdf_bookmark_t__;
struct fpdf_dest_t__;
struct fpdf_action_t__;
struct fpdf_pageobject_t__;
struct fpdf_xobject_t__;

using FPDF_DOCUMENT = fpdf_document_t__*;
using FPDF_PAGE = fpdf_page_t__*;
using FPDF_BITMAP = fpdf_bitmap_t__*;
using FPDF_TEXTPAGE = fpdf_textpage_t__*;
using FPDF_SCHHANDLE = fpdf_schhandle_t__*;
using FPDF_BOOKMARK = fpdf_bookmark_t__*;
using FPDF_DEST = fpdf_dest_t__*;
using FPDF_ACTION = fpdf_action_t__*;
using FPDF_PAGEOBJECT = fpdf_pageobject_t__*;
using FPDF_XOBJECT = fpdf_xobject_t__*;

// fpdfview.h
void FPDF_InitLibrary();
void FPDF_DestroyLibrary();
FPDF_DOCUMENT FPDF_LoadDocument(FPDF_STRING file_path, FPDF_BYTESTRING password);
void FPDF_CloseDocument(FPDF_DOCUMENT document);
int FPDF_GetPageCount(FPDF_DOCUMENT document);
// False when PDFium had to rebuild the cross-reference table from the objects.
FPDF_BOOL FPDF_DocumentHasValidCrossReferenceTable(FPDF_DOCUMENT document);
// -1 when the document is not encrypted.
int FPDF_GetSecurityHandlerRevision(FPDF_DOCUMENT document);
FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index);
void FPDF_ClosePage(FPDF_PAGE page);
float FPDF_GetPageWidthF(FPDF_PAGE page);
float FPDF_GetPageHeightF(FPDF_PAGE page);
double FPDF_GetPageWidth(FPDF_PAGE page);
double FPDF_GetPageHeight(FPDF_PAGE page);

// A document read through the caller's own block reader rather than a path.
struct FPDF_FILEACCESS {
  unsigned long m_FileLen;
  int (*m_GetBlock)(void* param, unsigned long position, unsigned char* pBuf,
                    unsigned long size);
  void* m_Param;
};
FPDF_DOCUMENT FPDF_LoadCustomDocument(FPDF_FILEACCESS* pFileAccess, FPDF_BYTESTRING password);

constexpr int FPDF_ANNOT = 0x01;
constexpr int FPDF_PRINTING = 0x800;
constexpr int FPDF_RENDER_LIMITEDIMAGECACHE = 0x200;

constexpr int FPDFBitmap_Gray = 1;
constexpr int FPDFBitmap_BGR = 2;
constexpr int FPDFBitmap_BGRx = 3;

FPDF_BITMAP FPDFBitmap_CreateEx(int width, int height, int format, void* first_scan, int stride);
FPDF_BOOL FPDFBitmap_FillRect(FPDF_BITMAP bitmap, int left, int top, int width, int height,
                              FPDF_DWORD color);
void* FPDFBitmap_GetBuffer(FPDF_BITMAP bitmap);
int FPDFBitmap_GetStride(FPDF_BITMAP bitmap);
void FPDFBitmap_Destroy(FPDF_BITMAP bitmap);
void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                           int size_x, int size_y, int rotate, int flags);
struct FS_SIZEF {
  float width;
  float height;
};
FPDF_BOOL FPDF_GetPageSizeByIndexF(FPDF_DOCUMENT document, int page_index, FS_SIZEF* size);

// fpdf_progressive.h
struct IFSDK_PAUSE {
  int version;
  FPDF_BOOL (*NeedToPauseNow)(IFSDK_PAUSE* pThis);
  void* user;
};
constexpr int FPDF_RENDER_TOBECONTINUED = 1;
constexpr int FPDF_RENDER_DONE = 2;
int FPDF_RenderPageBitmap_Start(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                                int size_x, int size_y, int rotate, int flags,
                                IFSDK_PAUSE* pause);
int FPDF_RenderPage_Continue(FPDF_PAGE page, IFSDK_PAUSE* pause);
void FPDF_RenderPage_Close(FPDF_PAGE page);

// fpdf_text.h
constexpr unsigned long FPDF_MATCHCASE = 0x00000001;
constexpr unsigned long FPDF_MATCHWHOLEWORD = 0x00000002;
FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page);
void FPDFText_ClosePage(FPDF_TEXTPAGE text_page);
int FPDFText_CountChars(FPDF_TEXTPAGE text_page);
int FPDFText_GetText(FPDF_TEXTPAGE text_page, int start_index, int count,
                     unsigned short* result);
FPDF_SCHHANDLE FPDFText_FindStart(FPDF_TEXTPAGE text_page, FPDF_WIDESTRING findwhat,
                                  unsigned long flags, int start_index);
FPDF_BOOL FPDFText_FindNext(FPDF_SCHHANDLE handle);
void FPDFText_FindClose(FPDF_SCHHANDLE handle);

// fpdf_doc.h
constexpr unsigned long PDFACTION_GOTO = 1;
unsigned long FPDF_GetMetaText(FPDF_DOCUMENT document, FPDF_BYTESTRING tag, void* buffer,
                               unsigned long buflen);
FPDF_BOOKMARK FPDFBookmark_GetFirstChild(FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark);
FPDF_BOOKMARK FPDFBookmark_GetNextSibling(FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark);
unsigned long FPDFBookmark_GetTitle(FPDF_BOOKMARK bookmark, void* buffer,
                                    unsigned long buflen);
FPDF_DEST FPDFBookmark_GetDest(FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark);
FPDF_ACTION FPDFBookmark_GetAction(FPDF_BOOKMARK bookmark);
unsigned long FPDFAction_GetType(FPDF_ACTION action);
FPDF_DEST FPDFAction_GetDest(FPDF_DOCUMENT document, FPDF_ACTION action);
int FPDFDest_GetDestPageIndex(FPDF_DOCUMENT document, FPDF_DEST dest);

// fpdf_edit.h, fpdf_ppo.h, fpdf_save.h
FPDF_DOCUMENT FPDF_CreateNewDocument();
int FPDFPage_GetRotation(FPDF_PAGE page);
void FPDFPage_SetRotation(FPDF_PAGE page, int rotate);
// Removes one listing of the page tree; the page dictionary stays.
void FPDFPage_Delete(FPDF_DOCUMENT document, int page_index);
FPDF_BOOL FPDF_ImportPagesByIndex(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc,
                                  const int* page_indices, unsigned long length, int index);
FPDF_BOOL FPDF_ImportPages(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc,
                           FPDF_BYTESTRING pagerange, int index);
FPDF_PAGE FPDFPage_New(FPDF_DOCUMENT document, int page_index, double width, double height);
FPDF_XOBJECT FPDF_NewXObjectFromPage(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc,
                                     int src_page_index);
void FPDF_CloseXObject(FPDF_XOBJECT xobject);
FPDF_PAGEOBJECT FPDF_NewFormObjectFromXObject(FPDF_XOBJECT xobject);
void FPDFPageObj_Transform(FPDF_PAGEOBJECT page_object, double a, double b, double c, double d,
                           double e, double f);
void FPDFPageObj_Destroy(FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPage_InsertObject(FPDF_PAGE page, FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPage_GenerateContent(FPDF_PAGE page);
int FPDFPage_CountObjects(FPDF_PAGE page);
FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE page, int index);
FPDF_BOOL FPDFPageObj_GetBounds(FPDF_PAGEOBJECT page_object, float* left, float* bottom,
                                float* right, float* top);

// fpdf_flatten.h
constexpr int FLATTEN_FAIL = 0;
constexpr int FLAT_PRINT = 1;
int FPDFPage_Flatten(FPDF_PAGE page, int nFlag);

struct FPDF_FILEWRITE {
  int version;
  int (*WriteBlock)(FPDF_FILEWRITE* pThis, const void* pData, unsigned long size);
};
constexpr FPDF_DWORD FPDF_INCREMENTAL = 1;
constexpr FPDF_DWORD FPDF_NO_INCREMENTAL = 2;
FPDF_BOOL FPDF_SaveAsCopy(FPDF_DOCUMENT document, FPDF_FILEWRITE* file_write, FPDF_DWORD flags);

// fpdf_sysfontinfo.h
struct FPDF_SYSFONTINFO {
  int version;  // 1: PDFium asks EnumFonts for the installed faces
  void (*Release)(FPDF_SYSFONTINFO* self);
  void (*EnumFonts)(FPDF_SYSFONTINFO* self, void* mapper);
  void* (*MapFont)(FPDF_SYSFONTINFO* self, int weight, FPDF_BOOL italic, int charset,
                   int pitch_family, const char* face, FPDF_BOOL* exact);
  void* (*GetFont)(FPDF_SYSFONTINFO* self, const char* face);
  // Table 0 is the whole file; answers the size needed when the buffer is
  // missing or too small.
  unsigned long (*GetFontData)(FPDF_SYSFONTINFO* self, void* font, unsigned int table,
                               unsigned char* buffer, unsigned long buffer_size);
  unsigned long (*GetFaceName)(FPDF_SYSFONTINFO* self, void* font, char* buffer,
                               unsigned long buffer_size);
  int (*GetFontCharset)(FPDF_SYSFONTINFO* self, void* font);
  void (*DeleteFont)(FPDF_SYSFONTINFO* self, void* font);
};

// Only during EnumFonts, with the mapper it was given.
void FPDF_AddInstalledFont(void* mapper, const char* face, int charset);
// After FPDF_InitLibrary; the interface must stay valid until
// FPDF_DestroyLibrary, which releases PDFium's hold on it.
void FPDF_SetSystemFontInfo(FPDF_SYSFONTINFO* font_info);

}  // extern "C"
