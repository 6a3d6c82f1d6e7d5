// The viewer's save dialog for a rotated copy: its detail columns show
// their contents whole.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "samples/fixtures.h"
#include "support/viewer_fixture.h"

using namespace vexbed;
using namespace vexbed::test;

namespace {

// The width the column's cells ask for.
int Needed(const QAbstractItemView& view, int column) { return view.sizeHintForColumn(column); }

}  // namespace

class SaveDialogTest : public QObject {
  Q_OBJECT

  PreviewFolder previews_;
  QTemporaryDir settings_;

 private slots:
  // Qt's file dialog keeps its column widths in the user's settings; a
  // fresh folder of its own gives it the widths it starts with.
  void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path())); }

  void detailColumnsShowTheirContentsWhole() {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());  // the dialog opens in the current folder
    const QString pdf = WritePdf(folder, QStringLiteral("Three pages.pdf"), nvtest::NumberedPdf(3));
    // A size written in bytes is wider than the dialog's own sample width.
    WritePdf(folder, QStringLiteral("Small.pdf"), std::string(379, 'x'));
    Opener opener;
    ViewerWindow* viewer = opener.Open(pdf);
    QVERIFY(viewer != nullptr);
    viewer->Controls().rotate->click();
    AnswerRotateQuestion(QStringLiteral("currentPage"));
    auto* dialog = qobject_cast<QFileDialog*>(WaitForTopLevel(QStringLiteral("rotateSaveDialog")));
    QVERIFY(dialog != nullptr);
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details != nullptr);
    dialog->setViewMode(QFileDialog::Detail);
    QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) > 0);
    QTest::qWait(100);  // the view lays out the rows it got
    for (int column = 1; column < details->header()->count(); ++column) {
      if (details->isColumnHidden(column)) continue;
      QVERIFY2(details->columnWidth(column) >= Needed(*details, column),
               qPrintable(QStringLiteral("column %1: %2 < %3")
                              .arg(column)
                              .arg(details->columnWidth(column))
                              .arg(Needed(*details, column))));
    }
    dialog->reject();
    WaitIdle(viewer);
    QVERIFY(CloseViewer(viewer));
    QDir::setCurrent(previous);
  }
};

QTEST_MAIN(SaveDialogTest)
#include "save_dialog_test.moc"
