#include "reports/insurance/REP_MZDSocPoistSablona.h"

#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/text/SYS_Kodovanie.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QFile>
#include <QList>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// One placeholder of the employer's lines: its value, and whether its line is
// dropped instead.
struct TZastupca {
  QString sMeno, sHodnota;
  bool bVynechat = false;
};

QString Meno(int n) { return QStringLiteral("||P%1||").arg(n, 2, 10, QLatin1Char('0')); }

QString Suma(const Currency& c) { return TREP_MZDSocPoistXml::Suma(c); }

// A text of the database or the dialog; an optional one drops its line when empty
// (looked at before escaping).
TZastupca Text(int n, const QString& s, bool bVolitelny = false) {
  return {Meno(n), XmlEscape(s), bVolitelny && s.isEmpty()};
}

QList<TZastupca> Zamestnavatel(const TREP_MvppHlavicka& h, const TREP_SocPoistFondy& f) {
  const bool bUlica = !h.sUlica.isEmpty();
  QList<TZastupca> a{{Meno(1), h.dVyplnenie.isValid() ? h.dVyplnenie.toString(S("yyyy-MM-dd")) : QString()},
                     {Meno(3), S("MVP00001")},
                     {Meno(4), QStringLiteral("%1%2").arg(h.nMesiac, 2, 10, QLatin1Char('0')).arg(h.nRok)},
                     {Meno(5), h.bOpravny ? S("O") : S("R")},
                     Text(6, h.sIcz),
                     Text(7, h.sIco),
                     Text(8, h.sNazov),
                     Text(9, h.sUlica, true),
                     // Without a street the house number stands alone, its second part
                     // is left out.
                     Text(10, h.sCislo1, bUlica),
                     {Meno(11), XmlEscape(h.sCislo2), !bUlica},
                     Text(12, h.sPsc),
                     Text(13, h.sObec),
                     {Meno(14), XmlEscape(h.sFirmaTel.left(50).trimmed()), h.sFirmaTel.isEmpty()},
                     {Meno(15), XmlEscape(h.sFax.left(50).trimmed()), h.sFax.isEmpty()},
                     Text(16, h.sEmail, true),
                     Text(17, h.sStat),
                     Text(18, h.sBanka),
                     Text(19, h.sKodBanky),
                     Text(20, h.sUcet)};
  // Each fund's count of insured rows, its employer's total and, for the four the
  // employee pays into, the employee's.
  int n = 21;
  for (const TSocFond fond : {TSocFond::Nem, TSocFond::Sta, TSocFond::Inv, TSocFond::Nez, TSocFond::Ura, TSocFond::Gar,
                              TSocFond::Rez}) {
    a.append({Meno(n++), QString::number(f.Pocet(fond))});
    a.append({Meno(n++), Suma(f.Zamestnavatel(fond))});
    if (fond <= TSocFond::Nez)
      a.append({Meno(n++), Suma(f.Zamestnanec(fond))});
  }
  a.append({Meno(39), Suma(f.Spolu(false))});
  a.append(Text(40, h.sZostavil.left(30).trimmed()));
  a.append({Meno(41), TREP_MZDSocPoistXml::Datum(h.dVyplnenie)});
  return a;
}

// The employee line of one attachment row.
QString Zamestnanec(QString s, TSYS_DataSet& priloha, int nRiadok) {
  const auto pole = [&priloha](const char* sPole) -> const TSYS_Field& { return priloha.FieldByName(S(sPole)); };
  s.replace(Meno(42), QString::number(nRiadok));
  s.replace(Meno(43), XmlEscape(pole("rc").AsString()));
  s.replace(Meno(44), CurrToStrDot(pole("dni").AsCurrency(), 0));
  s.replace(Meno(45), pole("dohodar").AsString() == QLatin1String("X") ? S("D") : S("PP"));
  s.replace(Meno(46), XmlEscape(pole("vynimkavz").AsString()));
  s.replace(Meno(47), XmlEscape(pole("rozsahsp").AsString()));
  int n = 48;
  for (const char* sFond : {"nem", "sta", "inv", "nez", "ura", "gar", "rez"})
    s.replace(Meno(n++), Suma(pole((QByteArray("zakfond_") + sFond).constData()).AsCurrency()));
  for (const char* sFond : {"nem", "sta", "inv", "nez"}) {
    s.replace(Meno(n++), Suma(pole((QByteArray("fond_") + sFond + "_pod").constData()).AsCurrency()));
    s.replace(Meno(n++), Suma(pole((QByteArray("fond_") + sFond).constData()).AsCurrency()));
  }
  for (const char* sFond : {"ura", "gar", "rez"})
    s.replace(Meno(n++), Suma(pole((QByteArray("fond_") + sFond + "_pod").constData()).AsCurrency()));
  return s;
}

} // namespace

QStringList TREP_MZDSocPoistSablona::Citaj(const QString& sSubor) {
  QFile f(sSubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(S("Šablóna výkazu %1 sa nedá otvoriť !").arg(sSubor));
  const std::optional<QString> s = ZKodovania(f.readAll(), "CP1250");
  if (!s)
    throw EKolmar(S("Šablóna výkazu %1 nie je v kódovaní Windows-1250 !").arg(sSubor));
  QStringList a = QString(*s).remove(u'\r').split(u'\n');
  // The line end of the last line ends no line of its own.
  if (!a.isEmpty() && a.last().isEmpty())
    a.removeLast();
  return a;
}

QStringList TREP_MZDSocPoistSablona::Vypln(const QStringList& aSablona, const TREP_MvppHlavicka& h,
                                           const TREP_SocPoistFondy& f, TSYS_DataSet& priloha) {
  const QList<TZastupca> aZastupcovia = Zamestnavatel(h, f);
  QStringList aVysledok;
  for (QString s : aSablona) {
    for (const TZastupca& z : aZastupcovia) {
      if (!s.contains(z.sMeno))
        continue;
      if (z.bVynechat) {
        s.clear();
        break;
      }
      s.replace(z.sMeno, z.sHodnota);
    }
    if (s.contains(Meno(42))) {
      int nRiadok = 0;
      for (priloha.First(); !priloha.Eof(); priloha.Next())
        aVysledok << Zamestnanec(s, priloha, ++nRiadok);
    } else if (!s.isEmpty())
      aVysledok << s;
  }
  return aVysledok;
}
