/* A caller that ends while another of its threads is inside an image-job
 * call, as a Clarion program may: it begins a job, starts the call on a
 * thread of its own and, once the call has run for a second, ends the
 * process, by ExitProcess or by returning from main.
 *
 * Arguments: the call (add: add the image; finish, abort: finish or abort
 * while another thread adds the image and holds the job registry; finish-
 * own-work: finish a job that holds the image, the finish itself running),
 * the way out (exit-process or return), the output PDF, the image.
 * Exit status: 0 when the process ends with the call still in flight; 3
 * when the call returned first (the scene did not come about); 1 when the
 * job could not be set up; 2 on bad arguments. */
#include <windows.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "nolvane.h"

static int32_t job = 0;
static const char* image = NULL;
static volatile LONG calls_returned = 0;
static HANDLE entering = NULL;

enum Call { kAdd, kFinish, kAbort };

static DWORD WINAPI RunCall(LPVOID call) {
  SetEvent(entering);
  switch ((enum Call)(intptr_t)call) {
    case kAdd:
      NV_AddImageFile(job, image);
      break;
    case kFinish:
      NV_FinishImagePDF(job);
      break;
    case kAbort:
      NV_AbortImagePDF(job);
      break;
  }
  InterlockedIncrement(&calls_returned);
  return 0;
}

/* Starts the call and waits until its thread is about to enter it. */
static void Start(enum Call call) {
  ResetEvent(entering);
  CloseHandle(CreateThread(NULL, 0, RunCall, (LPVOID)(intptr_t)call, 0, NULL));
  WaitForSingleObject(entering, INFINITE);
}

int main(int argc, char** argv) {
  if (argc != 5) {
    printf("usage: nolvane_exit_caller add|finish|abort|finish-own-work exit-process|return "
           "OUT.pdf IMAGE\n");
    return 2;
  }
  const char* call = argv[1];
  const int by_exit_process = strcmp(argv[2], "exit-process") == 0;
  image = argv[4];
  entering = CreateEventW(NULL, TRUE, FALSE, NULL);
  if (NV_BeginImagePDF(argv[3], &job) != NV_OK) return 1;
  if (strcmp(call, "finish-own-work") == 0) {
    if (NV_AddImageFile(job, image) != NV_OK) return 1;
    Start(kFinish);
  } else {
    Start(kAdd);
    if (strcmp(call, "finish") == 0 || strcmp(call, "abort") == 0) {
      Sleep(100); /* the add holds the registry by now */
      Start(strcmp(call, "finish") == 0 ? kFinish : kAbort);
    } else if (strcmp(call, "add") != 0) {
      return 2;
    }
  }
  Sleep(1000);
  const int status = calls_returned == 0 ? 0 : 3;
  if (by_exit_process) ExitProcess((UINT)status);
  return status;
}
