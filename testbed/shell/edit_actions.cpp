/*
 * Sends a cut, copy or paste to the widget that has the keyboard focus, by trying three editor
 * types in turn until one cast fits. With no focus, or with another kind of widget, nothing
 * happens.
 */
#include "shell/edit_actions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vexbed {

namespace {

// The result tells whether the cast fitted, not whether any text changed, so the || chain in
// EditFocused stops at the first matching type.
template <typename Editor>
bool Apply(QWidget* focus, EditAction action) {
  auto* editor = qobject_cast<Editor*>(focus);
  if (editor == nullptr) return false;
  switch (action) {
    case EditAction::kCut: editor->cut(); break;
    case EditAction::kCopy: editor->copy(); break;
    case EditAction::kPaste: editor->paste(); break;
  }
  return true;
}

}  // namespace

void EditFocused(EditAction action) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return;
  // A spin box edits through the line inside it.
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) focus = spin->findChild<QLineEdit*>();
  if (focus == nullptr) return;
  Apply<QLineEdit>(focus, action) || Apply<QPlainTextEdit>(focus, action) || Apply<QTextEdit>(focus, action);
}

}  // namespace vexbed
