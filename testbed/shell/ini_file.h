// The INI file as the original platform's profile calls keep it: a value is
// read from the first matching key of the first matching section (names
// compared ignoring case), and writing one changes only that key's line,
// adding the key or the section at the end when missing. Every other line,
// damaged or foreign, is written back byte for byte.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vexbed {

class IniFile {
 public:
  // Reads the file; a missing or unreadable one reads as empty.
  explicit IniFile(QString path);

  std::optional<QString> Value(const QString& section, const QString& key) const;
  void SetValue(const QString& section, const QString& key, const QString& value);
  // Writes the lines back; the file is made by the first save.
  bool Save() const;

 private:
  struct Found {
    qsizetype section = -1;  // the header's line, -1 when missing
    qsizetype key = -1;      // the key's line, -1 when missing
    qsizetype end = 0;       // the line after the section's last entry
  };
  Found Find(const QString& section, const QString& key) const;

  QString path_;
  QList<QByteArray> lines_;  // without their "\n"
};

}  // namespace vexbed
