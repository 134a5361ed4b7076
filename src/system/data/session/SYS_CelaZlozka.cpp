/*
 * Reads a folder's rows in one go and then answers text searches from memory. Citanie turns the
 * list's conditions into a fourth column instead of filtering by them, so the result also holds
 * rows that fail them; the searches then work on row indexes of that result.
 */
#include "system/data/session/SYS_CelaZlozka.h"

#include <QCollator>
#include <QLocale>

namespace {

int Stlpec(const QString& sStlpec) { return sStlpec == QStringLiteral("nazov") ? 2 : 1; }

} // namespace

const QString& TSYS_CelaZlozka::ZaciatokZoznamu() {
  static const QString s = QStringLiteral(" FROM ksz.subjekty subjekty WHERE subjekty.zlozka = :ciselnik_zlozka");
  return s;
}

std::optional<TSYS_Connection::TRead> TSYS_CelaZlozka::Citanie(const QString& sFrom, const TSYS_Params& params) {
  // What follows this exact beginning is moved into the select list, so " AND x" becomes
  // coalesce(TRUE AND x, FALSE); a list that begins otherwise gets no read.
  if (!sFrom.startsWith(ZaciatokZoznamu()))
    return std::nullopt;
  // The conditions are " AND ..." each: after TRUE they are one truth value, a NULL
  // one (as WHERE takes it) false.
  return TSYS_Connection::TRead{QStringLiteral("SELECT subjekty.cislo_subjektu, subjekty.refer, subjekty.nazov, "
                                               "coalesce(TRUE") +
                                    sFrom.mid(ZaciatokZoznamu().size()) + QStringLiteral(", FALSE)") + ZaciatokZoznamu() +
                                    QStringLiteral(" ORDER BY subjekty.cislo_subjektu LIMIT ") +
                                    QString::number(nNajviac + 1),
                                params,
                                {},
                                {}};
}

TSYS_CelaZlozka::TSYS_CelaZlozka(TSYS_Result r) : riadky(std::move(r)) {}

// NULL matches nothing, while an empty sText matches every other value.
bool TSYS_CelaZlozka::Drzi(int i, int nStlpec, const QString& sText) const {
  return !riadky.IsNull(i, nStlpec) && riadky.AsString(i, nStlpec).contains(sText, Qt::CaseInsensitive);
}

// Unlike Zhodne, this also counts rows that Platny rejects.
bool TSYS_CelaZlozka::Obsahuje(const QString& sStlpec, const QString& sText) const {
  const int nStlpec = Stlpec(sStlpec);
  for (int i = 0; i < riadky.RowCount(); ++i)
    if (Drzi(i, nStlpec, sText))
      return true;
  return false;
}

QList<int> TSYS_CelaZlozka::Zhodne(const QString& sStlpec, const QString& sText) const {
  const int nStlpec = Stlpec(sStlpec);
  QList<int> a;
  for (int i = 0; i < riadky.RowCount(); ++i)
    if (Platny(i) && Drzi(i, nStlpec, sText))
      a.append(i);
  return a;
}

int TSYS_CelaZlozka::Riadok(int nCislo) const {
  for (int i = 0; nCislo > 0 && i < riadky.RowCount(); ++i)
    if (Cislo(i) == nCislo)
      return i;
  return -1;
}

int TSYS_CelaZlozka::Najblizsi(const QString& sStlpec, const QString& sText) const {
  const int nStlpec = Stlpec(sStlpec);
  // The server compares the lowered texts in the database's order (ICU, Slovak),
  // equal ones by their characters.
  QCollator poradie{QLocale(QLocale::Slovak, QLocale::Slovakia)};
  const auto Porovnaj = [&](const QString& a, const QString& b) {
    const int n = poradie.compare(a, b);
    return n != 0 ? n : a.compare(b);
  };
  const QString t = sText.toLower();
  int nNajlepsi = -1, nZaciatok = -1;
  bool bZa = false;
  QString sNajlepsi;
  for (int i = 0; i < riadky.RowCount(); ++i) {
    if (!Platny(i))
      continue;
    const QString c = riadky.IsNull(i, nStlpec) ? QString() : riadky.AsString(i, nStlpec).toLower();
    int n = 0;
    while (n < t.size() && n < c.size() && c[n] == t[n])
      ++n;
    const bool bPo = Porovnaj(c, t) >= 0;
    bool bLepsi;
    // The longer common beginning wins, then a text at or after t over one before it, then the one
    // closest to t. For "nov", "novak" beats "nora" (3 characters to 2) and also "novy", which
    // sorts later. Equal texts keep the earlier row, the one with the lower cislo_subjektu.
    if (nNajlepsi < 0 || n != nZaciatok)
      bLepsi = nNajlepsi < 0 || n > nZaciatok;
    else if (bPo != bZa)
      bLepsi = bPo;
    else
      bLepsi = bPo ? Porovnaj(c, sNajlepsi) < 0 : Porovnaj(c, sNajlepsi) > 0;
    if (bLepsi) {
      nNajlepsi = i;
      nZaciatok = n;
      bZa = bPo;
      sNajlepsi = c;
    }
  }
  return nNajlepsi < 0 ? 0 : Cislo(nNajlepsi);
}
