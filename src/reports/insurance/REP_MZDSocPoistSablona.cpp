#include "reports/insurance/REP_MZDSocPoistSablona.h"

#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/text/SYS_Kodovanie.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QFile>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TKroky = TREP_MZDSocPoistSablona::TKroky;
using TKoren = TREP_MvppVerzia::TKoren;

QString Suma(const Currency& c) { return TREP_MZDSocPoistXml::Suma(c); }

TREP_SablonaKrok Text(int n, const QString& s, bool bVolitelny = false) {
  return TREP_MZDSocPoistSablona::Text(n, s, bVolitelny);
}

// The line after the steps: each acts only when the line still holds its sign.
QString Krokuj(QString s, const TKroky& aKroky) {
  for (const TREP_SablonaKrok& k : aKroky) {
    if (!s.contains(k.sZnak))
      continue;
    if (k.bVynechat)
      return QString();
    s.replace(k.sZnak, k.bZnacky ? k.sHodnota : XmlEscape(k.sHodnota));
  }
  return s;
}

// The report's own head: the monthly report has its form code and month, that of
// irregular incomes its form code, the report's number and the period of payment.
TKroky Hlava(TKoren koren, const TREP_MvppHlavicka& h) {
  const QString sObdobie = QStringLiteral("%1%2").arg(h.nMesiac, 2, 10, QLatin1Char('0')).arg(h.nRok);
  TKroky a{Text(1, h.dVyplnenie.isValid() ? h.dVyplnenie.toString(S("yyyy-MM-dd")) : QString())};
  if (koren == TKoren::Vpp)
    a << Text(2, S("VPP00001")) << Text(3, sObdobie.left(2) + S("99") + sObdobie.mid(2)) << Text(4, sObdobie);
  else
    a << Text(3, S("MVP00001")) << Text(4, sObdobie);
  a << Text(5, h.bOpravny ? S("O") : S("R"));
  return a;
}

TKroky Zamestnavatel(TKoren koren, const TREP_MvppHlavicka& h, const TREP_SocPoistFondy& f) {
  const bool bUlica = !h.sUlica.isEmpty();
  TKroky a = Hlava(koren, h);
  a << Text(6, h.sIcz) << Text(7, h.sIco) << Text(8, h.sNazov)
    << Text(9, h.sUlica, true)
    // Without a street the house number stands alone, its second part is left out.
    << Text(10, h.sCislo1, bUlica);
  a << (bUlica ? Text(11, h.sCislo2) : TREP_MZDSocPoistSablona::Vynechaj(TREP_MZDSocPoistSablona::Zastupca(11)));
  a << Text(12, h.sPsc) << Text(13, h.sObec);
  a << TREP_SablonaKrok{TREP_MZDSocPoistSablona::Zastupca(14), h.sFirmaTel.left(50).trimmed(), h.sFirmaTel.isEmpty()};
  a << TREP_SablonaKrok{TREP_MZDSocPoistSablona::Zastupca(15), h.sFax.left(50).trimmed(), h.sFax.isEmpty()};
  a << Text(16, h.sEmail, true) << Text(17, h.sStat) << Text(18, h.sBanka) << Text(19, h.sKodBanky)
    << Text(20, h.sUcet);
  // Each fund's count of insured persons, its employer's total and, for the four
  // the employee pays into, the employee's.
  int n = 21;
  for (const TSocFond fond : {TSocFond::Nem, TSocFond::Sta, TSocFond::Inv, TSocFond::Nez, TSocFond::Ura, TSocFond::Gar,
                              TSocFond::Rez}) {
    a << Text(n++, QString::number(f.Pocet(fond)));
    a << Text(n++, Suma(f.Zamestnavatel(fond)));
    if (fond <= TSocFond::Nez)
      a << Text(n++, Suma(f.Zamestnanec(fond)));
  }
  a << Text(39, Suma(f.Spolu(false))) << Text(40, h.sZostavil.left(30).trimmed())
    << Text(41, TREP_MZDSocPoistXml::Datum(h.dVyplnenie));
  return a;
}

// The employee line of one attachment row. The monthly report tells an agreement
// ("D") from employment; the report of irregular incomes an irregular income ("NP")
// and names the month the income is apportioned to.
TKroky Zamestnanec(TKoren koren, TSYS_DataSet& priloha, int nRiadok) {
  const auto pole = [&priloha](const QString& sPole) { return priloha.FieldByName(sPole).AsString(); };
  const auto suma = [&priloha](const QString& sPole) { return Suma(priloha.FieldByName(sPole).AsCurrency()); };
  TKroky a{Text(42, QString::number(nRiadok))};
  if (koren == TKoren::Vpp)
    a << Text(66, pole(S("mesiac_roz")) + pole(S("rok_roz")));
  a << Text(43, pole(S("rc"))) << Text(44, CurrToStrDot(priloha.FieldByName(S("dni")).AsCurrency(), 0));
  if (koren == TKoren::Vpp)
    a << Text(45, pole(S("typ_zmluvy")) == QLatin1String("N") ? S("NP") : S("PP"));
  else
    a << Text(45, pole(S("dohodar")) == QLatin1String("X") ? S("D") : S("PP"));
  a << Text(46, pole(S("vynimkavz"))) << Text(47, pole(S("rozsahsp")));
  int n = 48;
  for (const char* sFond : {"nem", "sta", "inv", "nez", "ura", "gar", "rez"})
    a << Text(n++, suma(S("zakfond_") + S(sFond)));
  for (const char* sFond : {"nem", "sta", "inv", "nez"})
    a << Text(n++, suma(S("fond_%1_pod").arg(S(sFond)))) << Text(n++, suma(S("fond_") + S(sFond)));
  for (const char* sFond : {"ura", "gar", "rez"})
    a << Text(n++, suma(S("fond_%1_pod").arg(S(sFond))));
  return a;
}

} // namespace

QString TREP_MZDSocPoistSablona::Zastupca(int n) { return QStringLiteral("||P%1||").arg(n, 2, 10, QLatin1Char('0')); }

TREP_SablonaKrok TREP_MZDSocPoistSablona::Text(int n, const QString& s, bool bVolitelny) {
  return {Zastupca(n), s, bVolitelny && s.isEmpty(), false};
}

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

QStringList TREP_MZDSocPoistSablona::Vypln(const QStringList& aSablona, const TKroky& aKroky, const QString& sRiadok,
                                           TSYS_DataSet* pRiadky,
                                           const std::function<TKroky(TSYS_DataSet&, int)>& fRiadok) {
  QStringList aVysledok;
  for (const QString& sSablona : aSablona) {
    const QString s = Krokuj(sSablona, aKroky);
    if (!sRiadok.isEmpty() && s.contains(sRiadok)) {
      int nRiadok = 0;
      if (pRiadky)
        for (pRiadky->First(); !pRiadky->Eof(); pRiadky->Next()) {
          const QString sRiadokRiadku = Krokuj(s, fRiadok(*pRiadky, ++nRiadok));
          if (!sRiadokRiadku.isEmpty())
            aVysledok << sRiadokRiadku;
        }
    } else if (!s.isEmpty())
      aVysledok << s;
  }
  return aVysledok;
}

QByteArray TREP_MZDSocPoistSablona::Subor(const QStringList& aRiadky) {
  QByteArray a("\xEF\xBB\xBF");
  for (const QString& s : aRiadky)
    a += s.toUtf8() + "\r\n";
  return a;
}

QStringList TREP_MZDSocPoistSablona::Vypln(const QStringList& aSablona, TKoren koren, const TREP_MvppHlavicka& h,
                                           const TREP_SocPoistFondy& f, TSYS_DataSet& priloha) {
  return Vypln(aSablona, Zamestnavatel(koren, h, f), Zastupca(42), &priloha,
               [koren](TSYS_DataSet& riadok, int n) { return Zamestnanec(koren, riadok, n); });
}
