/*
 * Holds the file as a list of raw lines and interprets them only during a lookup, which is why
 * lines it does not understand survive a rewrite. Value and SetValue both rely on Find for the
 * positions of section, key and insertion point. Changes stay in memory until Save is called.
 */
#include "shell/ini_file.h"

#include <QFile>
#include <QSaveFile>

namespace vexbed {

namespace {

// The name of a "[name]" line, or none.
std::optional<QString> SectionName(const QByteArray& line) {
  const QByteArray trimmed = line.trimmed();
  if (!trimmed.startsWith('[')) return std::nullopt;
  // The first closing bracket ends the name and anything after it is ignored, so "[ Main ] x"
  // names "Main".
  const qsizetype close = trimmed.indexOf(']');
  if (close < 0) return std::nullopt;
  return QString::fromUtf8(trimmed.mid(1, close - 1).trimmed());
}

// The key of a "key=value" line, or none.
std::optional<QString> KeyName(const QByteArray& line) {
  const qsizetype equals = line.indexOf('=');
  // Zero is refused too, since a line that starts with "=" has no key.
  if (equals <= 0) return std::nullopt;
  return QString::fromUtf8(line.left(equals).trimmed());
}

bool SameName(const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) == 0; }

QByteArray Entry(const QString& key, const QString& value) { return (key + QLatin1Char('=') + value).toUtf8(); }

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return;
  lines_ = bytes.split('\n');
  // Splitting "a\nb\n" leaves an empty third piece. Without its removal, each load and save would
  // add a blank line, as Save ends every line with a newline.
  if (bytes.endsWith('\n')) lines_.removeLast();
}

IniFile::Found IniFile::Find(const QString& section, const QString& key) const {
  Found found;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const std::optional<QString> name = SectionName(lines_[i]);
    if (found.section >= 0 && name) break;  // the next section starts
    if (found.section < 0) {
      // An empty section gets its insertion point directly below the header.
      if (name && SameName(*name, section)) found = {i, -1, i + 1};
      continue;
    }
    // Blank lines do not move the end, so a new key lands before the gap to the next section. For
    // "[Main]", "a=1", "", "[Other]", looking up "b" in Main gives section 0, key -1, end 2.
    if (!lines_[i].trimmed().isEmpty()) found.end = i + 1;
    const std::optional<QString> entry = KeyName(lines_[i]);
    if (found.key < 0 && entry && SameName(*entry, key)) found.key = i;
  }
  return found;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
  const Found found = Find(section, key);
  if (found.key < 0) return std::nullopt;
  const QByteArray& line = lines_[found.key];
  // Only the first "=" separates, so "k=a=b" yields "a=b". Trimming also drops the "\r" of a CR LF
  // line.
  return QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value) {
  const Found found = Find(section, key);
  if (found.key >= 0) {
    // A line ended by CR LF stays so.
    const bool carriage_return = lines_[found.key].endsWith('\r');
    lines_[found.key] = Entry(key, value) + (carriage_return ? "\r" : "");
  } else if (found.section >= 0) {
    lines_.insert(found.end, Entry(key, value));
  } else {
    // A new section is set off by one blank line, unless the file is empty or already ends with
    // one.
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_ << QByteArray();
    lines_ << ('[' + section.toUtf8() + ']') << Entry(key, value);
  }
}

bool IniFile::Save() const {
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QByteArray& line : lines_) file.write(line + '\n');
  // QSaveFile writes to a temporary file and replaces the target only here. An earlier write error
  // makes this return false and leaves the old file in place, so the writes above need no checks.
  return file.commit();
}

}  // namespace vexbed
