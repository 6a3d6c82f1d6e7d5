/*
 * Builds Qt Test data tables for button presses and runs one row of them. A data function first
 * adds the columns and then rows, either its own or shared ones picked by button name; both end in
 * the same streaming call. The check function fetches the values back by column name, so names,
 * types and streaming order must agree.
 */
#include "support/button_table.h"

#include <QTest>
#include <algorithm>

#include "core/button_expectations.h"

namespace vexbed::test {

Prepare Without(const QString& name) {
  return [name](CurrentFolder& folder) { folder.Remove(name); };
}

void AddButtonColumns() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<Prepare>("prepare");
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QStringList>("expected");
}

void AddSharedButtonRows(std::initializer_list<std::string_view> buttons) {
  for (const core::test::ButtonExpectation& row : core::test::ButtonExpectations()) {
    if (std::find(buttons.begin(), buttons.end(), row.button) == buttons.end()) continue;
    QStringList expected;
    for (const std::string& text : row.texts) expected << QString::fromStdString(text);
    // The lambda runs after this loop has ended, so it holds its own copy and no reference to row.
    const core::test::PrepareFolder prepare = row.prepare;
    AddButtonRow(row.name, QLatin1String(row.button),
                 [prepare](CurrentFolder& folder) { prepare(folder.Path().toStdString()); }, row.presses,
                 QString::fromUtf8(row.caption), expected);
  }
}

void AddButtonRow(const char* name, const QString& button, const Prepare& prepare, int presses,
                  const QString& caption, const QStringList& expected) {
  QTest::newRow(name) << button << prepare << presses << caption << expected;
}

void CheckButtonRow(const std::function<void(TestBedWindow*, CurrentFolder&)>& after) {
  QFETCH(QString, button);
  QFETCH(Prepare, prepare);
  QFETCH(int, presses);
  QFETCH(QString, caption);
  QFETCH(QStringList, expected);
  CurrentFolder folder;
  prepare(folder);
  // The frame opens its INI file on construction, so the folder must be in its final state by now.
  RunningFrame running;
  TestBedWindow* window = running.FirstTestBed();
  QList<Message> messages;
  // Each press replaces the list, so zero presses leave it empty.
  for (int i = 0; i < presses; ++i) messages = Press(window, button);
  QCOMPARE(Texts(messages), Expand(expected, QString::fromStdString(window->Paths().current)));
  for (const Message& message : messages) QCOMPARE(message.caption, caption);
  QVERIFY(window->isEnabled());
  if (after) after(window, folder);
}

}  // namespace vexbed::test
