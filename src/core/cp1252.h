#pragma once
// Windows-1252, the single-byte code page of the settings record and of
// the fixed-width exchange files (Qt has no codec for it without ICU).

#include <QByteArray>
#include <QString>

namespace vesk {

// Characters that have no Windows-1252 byte become '?' and clear *ok.
QByteArray toCp1252(const QString &text, bool *ok = nullptr);
// The five bytes Windows-1252 leaves undefined become '?' and clear *ok.
QString fromCp1252(const QByteArray &bytes, bool *ok = nullptr);
bool fitsCp1252(const QString &text);

// The one rule of every field written to an exchange file or to a
// device's command stream: control characters (tab and line ends among
// them) would split a record or start a command.  `haControlli` tells a
// field that holds one (to refuse it); `senzaControlli` removes them.
bool haControlli(QStringView text);
QString senzaControlli(const QString &text);

} // namespace vesk
