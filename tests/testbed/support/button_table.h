// Tables of (button, sample state, expected messages): each row gets a fresh
// folder with the sample set, brings it into its state, opens the frame,
// presses the button as often as the row says and compares the messages of
// the last press, character for character.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "support/testbed_fixture.h"

namespace vexbed::test {

using Prepare = std::function<void(CurrentFolder&)>;

inline const Prepare kAsMade = [](CurrentFolder&) {};
Prepare Without(const QString& name);

void AddButtonColumns();
// The rows of the core's expectations (core/button_expectations.h) for these
// buttons, each on the full sample set.
void AddSharedButtonRows(std::initializer_list<std::string_view> buttons);
// One row; "{cur}" in caption-less texts stands for the current folder.
void AddButtonRow(const char* name, const QString& button, const Prepare& prepare, int presses,
                  const QString& caption, const QStringList& expected);
// Runs the current row; returns the window it used through `after` for
// further checks.
void CheckButtonRow(const std::function<void(TestBedWindow*, CurrentFolder&)>& after = {});

}  // namespace vexbed::test

Q_DECLARE_METATYPE(vexbed::test::Prepare)
