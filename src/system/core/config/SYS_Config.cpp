/*
 * Gives typed access to the settings and client sections of the INI file. Settings go straight to
 * the TIniFile member, which reads the file on each call, so no values are held here. Client
 * lookups all start from Klienti(), which parses the file into a list sorted by number; changing
 * or deleting a client finds it by name and turns its number back into a section name.
 */
#include "system/core/config/SYS_Config.h"

#include <QMap>

namespace {
const QString sNazov = QStringLiteral("Nazov");
const QString sDatabaza = QStringLiteral("Databaza");
constexpr int nMaxKlient = 999;

// "KLIENT" followed by exactly three digits 001..999, else 0.
int KlientNumber(const QString& sSection) {
  // Six letters and three digits make nine characters: "klient005" gives 5, "KLIENT5" gives 0.
  if (sSection.size() != 9 || !sSection.startsWith(QLatin1String("KLIENT"), Qt::CaseInsensitive))
    return 0;
  const QString sDigits = sSection.mid(6);
  // toInt alone would also take a sign, so "+05" would pass as 5, a number whose section name is a
  // different one.
  for (const QChar c : sDigits)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return 0;
  return sDigits.toInt();
}
} // namespace

// Has to stay the inverse of KlientNumber, which refuses the ten characters that 1000 would give.
QString TSYS_Config::KlientSection(int nCislo) {
  return QStringLiteral("KLIENT%1").arg(nCislo, 3, 10, QLatin1Char('0'));
}

int TSYS_Config::TimeoutMs(const QString& sKey, int nDefaultSeconds) const {
  const int n = ini.ReadInteger(Ini::System, sKey, nDefaultSeconds);
  // Text that is not a number has already become the default in ReadInteger; 30 seconds gives
  // 30000.
  return (n > 0 ? n : nDefaultSeconds) * 1000;
}

QList<TKlientIni> TSYS_Config::Klienti() const {
  // The map sorts by number whatever the order in the file; NextKlientCislo relies on the last
  // entry being the highest.
  QMap<int, TKlientIni> byNumber;
  for (const TIniFile::TSection& s : ini.ReadAll()) {
    const int n = KlientNumber(s.sName);
    // Of several named sections with one number, the first in the file counts.
    if (n < 1 || n > nMaxKlient || byNumber.contains(n))
      continue;
    TKlientIni k{n, {}, {}};
    // For a repeated key the first non-empty value is kept.
    for (const auto& [key, value] : s.aValues) {
      if (key.compare(sNazov, Qt::CaseInsensitive) == 0 && k.sNazov.isEmpty())
        k.sNazov = value;
      else if (key.compare(sDatabaza, Qt::CaseInsensitive) == 0 && k.sDatabaza.isEmpty())
        k.sDatabaza = value;
    }
    if (!k.sNazov.isEmpty())
      byNumber.insert(n, k);
  }
  return byNumber.values();
}

// The name must match exactly, letter case included, unlike section and key names.
std::optional<TKlientIni> TSYS_Config::FindKlient(const QString& sName) const {
  for (const TKlientIni& k : Klienti())
    if (k.sNazov == sName)
      return k;
  return std::nullopt;
}

// Gaps are not filled: clients 1, 2 and 7 give 8. With 999 in use the result is 1000, which
// AddKlient refuses.
int TSYS_Config::NextKlientCislo() const {
  const QList<TKlientIni> klienti = Klienti();
  return klienti.isEmpty() ? 1 : klienti.last().nCislo + 1;
}

int TSYS_Config::AddKlient(const QString& sName, const QString& sDb) const {
  const int n = NextKlientCislo();
  sError.clear();
  if (n > nMaxKlient) {
    sError = QStringLiteral("súbor má už %1 klientov").arg(nMaxKlient);
    return 0;
  }
  const QString sSection = KlientSection(n);
  // The name last: a section without one lists no client, and the next client takes its number.
  if (ini.WriteString(sSection, sDatabaza, sDb) && ini.WriteString(sSection, sNazov, sName))
    return n;
  // Copied at once, because the next write through ini replaces its cause.
  sError = ini.ErrorString();
  return 0;
}

// False means an unknown old name or a failed write; the cause of a failed write is in
// File().ErrorString(), not in this class's ErrorString().
bool TSYS_Config::ChangeKlient(const QString& sOldNazov, const QString& sName, const QString& sDb) const {
  const auto k = FindKlient(sOldNazov);
  if (!k)
    return false;
  const QString sSection = KlientSection(k->nCislo);
  return ini.WriteString(sSection, sNazov, sName) && ini.WriteString(sSection, sDatabaza, sDb);
}

bool TSYS_Config::DeleteKlient(const QString& sName) const {
  const auto k = FindKlient(sName);
  // An unknown name leaves the file untouched. Erasing takes all lines up to the next section
  // header, comments included.
  return k && ini.EraseSection(KlientSection(k->nCislo));
}

int TSYS_Config::NavBarWidth() const { return ini.ReadInteger(Ini::System, Ini::NavBarWidth, 190); }

// Tells a stored width of 190 from the default, which NavBarWidth alone cannot.
bool TSYS_Config::NavBarWidthStored() const { return ini.ValueExists(Ini::System, Ini::NavBarWidth); }

int TSYS_Config::NavBarActiveGroupIndex() const {
  return ini.ReadInteger(Ini::System, Ini::NavBarActiveGroupIndex, 0);
}

bool TSYS_Config::NavBarCollapsed() const { return ini.ReadBool(Ini::System, Ini::NavBarCollapsed, false); }

void TSYS_Config::SetNavBar(int nWidth, int nActiveGroupIndex, bool bCollapsed) const {
  ini.WriteInteger(Ini::System, Ini::NavBarWidth, nWidth);
  ini.WriteInteger(Ini::System, Ini::NavBarActiveGroupIndex, nActiveGroupIndex);
  ini.WriteBool(Ini::System, Ini::NavBarCollapsed, bCollapsed);
}

// The values fill TGeometry by position, so their order must follow its fields.
TSYS_Config::TGeometry TSYS_Config::NoteWindow() const {
  return {ini.ReadInteger(Ini::NoteWindow, QStringLiteral("Top"), -1),
          ini.ReadInteger(Ini::NoteWindow, QStringLiteral("Left"), -1),
          ini.ReadInteger(Ini::NoteWindow, QStringLiteral("Height"), -1),
          ini.ReadInteger(Ini::NoteWindow, QStringLiteral("Width"), -1)};
}

void TSYS_Config::SetNoteWindow(const TGeometry& g) const {
  ini.WriteInteger(Ini::NoteWindow, QStringLiteral("Top"), g.nTop);
  ini.WriteInteger(Ini::NoteWindow, QStringLiteral("Left"), g.nLeft);
  ini.WriteInteger(Ini::NoteWindow, QStringLiteral("Height"), g.nHeight);
  ini.WriteInteger(Ini::NoteWindow, QStringLiteral("Width"), g.nWidth);
}
