/*
 * Computes a balance sheet and a profit and loss account over one layout folder and either prints
 * both on one page or writes them as one e-filing XML. FRun and btnExportClick both lead to
 * SpracujZavierku, which reads the header from the dialog, fills the amount arrays and only then
 * branches to print or export. What differs between kinds of entity sits in a TDruh, whose folder,
 * names and line counts steer the computing, the page and the XML alike.
 */
#include "reports/statements/REP_UctZavForm.h"

#include "reports/statements/REP_UvpodVykaz.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

namespace {

// The values match TOvladace by position, so a field inserted there shifts those here. The null
// second name leaves out the previous period's month, and the 1 before the labels starts the size
// list on its item 1, "veľká".
const TREP_VykazForm::TOvladace& Ovladace() {
  static const TREP_VykazForm::TOvladace o{"cmbMesiac",
                                           nullptr,
                                           "cmbZav1",
                                           "cmbZav2",
                                           {QStringLiteral("malá"), QStringLiteral("veľká")},
                                           QStringLiteral("Účtovná jednotka"),
                                           "edtZostaveny",
                                           "edtSchvaleny",
                                           "chKBez",
                                           true,
                                           false,
                                           true,
                                           1,
                                           "Zostavená dňa",
                                           "Schválená dňa"};
  return o;
}

QString Jedna(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The period runs from month 1 to nDo of the same year, the months without a leading zero: year
// 2014 with nDo 6 gives 1/2014 to 6/2014. "od" is closed before "do" is opened, so the two stand
// side by side inside sPrvok.
void Obdobie(TSYS_XmlRiadky& x, const QString& sPrvok, int nRok, int nDo) {
  x.Zaciatok(sPrvok).Zaciatok(QStringLiteral("od"));
  x.Prvok(QStringLiteral("mesiac"), QStringLiteral("1")).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("od")).Zaciatok(QStringLiteral("do"));
  x.Prvok(QStringLiteral("mesiac"), QString::number(nDo)).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("do")).Koniec(sPrvok);
}

void XmlHlavicka(TSYS_XmlRiadky& x, const TREP_UctZavForm::TDruh& d, const TREP_HlavickaVykazu& h) {
  x.Zaciatok(QStringLiteral("hlavicka"));
  XmlIdentifikacia(x, h);
  // The flags compare with the item texts of the dialog's list cmbZav1; a text changed there but
  // not here would leave all three at 0.
  x.Zaciatok(QStringLiteral("typUzavierky"))
      .Prvok(QStringLiteral("riadna"), Jedna(h.sZav1 == QLatin1String("riadna")))
      .Prvok(QStringLiteral("mimoriadna"), Jedna(h.sZav1 == QLatin1String("mimoriadna")))
      .Prvok(QStringLiteral("priebezna"), Jedna(h.sZav1 == QStringLiteral("priebežná")));
  if (d.bVelkost)
    x.Prvok(QStringLiteral("mala"), Jedna(h.sZav2 == QStringLiteral("malá")))
        .Prvok(QStringLiteral("velka"), Jedna(h.sZav2 == QStringLiteral("veľká")));
  x.Koniec(QStringLiteral("typUzavierky"));
  Obdobie(x, QStringLiteral("obdobie"), h.nRok, h.nMesiac);
  // Month 12 whatever month was chosen, in step with the 12 passed to GenerujVysledovku.
  Obdobie(x, QStringLiteral("bPredObdobie"), h.nRok - 1, 12);
  x.Zaciatok(QStringLiteral("prilozeneSucasti"))
      .Prvok(QStringLiteral("suvaha"), QStringLiteral("1"))
      .Prvok(QStringLiteral("vykazZiskovStrat"), QStringLiteral("1"))
      .Prvok(QStringLiteral("poznamky"), QStringLiteral("1"))
      .Koniec(QStringLiteral("prilozeneSucasti"));
  XmlUctJednotka(x, h, true);
  XmlDatumy(x, h);
  x.Koniec(QStringLiteral("hlavicka"));
}

// A line of a statement: "r" and its number, its cells s<n> from nPrva on.
void Riadok(TSYS_XmlRiadky& x, const QString& sRiadok, int nPrva, const QList<Currency>& aBunky) {
  x.Zaciatok(sRiadok);
  for (int i = 0; i < aBunky.size(); ++i)
    x.Prvok(QStringLiteral("s%1").arg(nPrva + i), SumaVykazu(aBunky[i]));
  x.Koniec(sRiadok);
}

} // namespace

const TREP_UctZavForm::TDruh& TREP_UctZavForm::Podnikatel() {
  static const TDruh d{nZlozkaZavierkyPU, "UZPODv14", "uctovna_zavierka_pu", true, "ucPod1Suvaha", "ucPod2VykazZS",
                       145, 61, 78, 3};
  return d;
}

TREP_UctZavForm::TREP_UctZavForm() : TREP_UctZavForm(QStringLiteral("Účtovná závierka v PÚ"), Ovladace(), Podnikatel()) {}

TREP_UctZavForm::TREP_UctZavForm(const QString& sNazov, const TOvladace& o, const TDruh& d)
    : TREP_VykazForm(sNazov, o), druh(d) {}

// No official form is filled: the statements print on a page of our own.
bool TREP_UctZavForm::FRun() { return TREP_VykazForm::FRun() && SpracujZavierku(false); }

void TREP_UctZavForm::btnExportClick() {
  // A year that is not a number converts to 0 and is refused as well.
  if (SYS_Global->sRok.toInt() < 2014) {
    SYS_Error->SetFail(QStringLiteral("Zostava je podporovaná od roku 2014 !"));
    return;
  }
  SpracujZavierku(true);
}

bool TREP_UctZavForm::SpracujZavierku(bool bExport) {
  // Spracuj calls the lambda before it returns, so the captures by reference stay valid. An
  // EKolmar thrown inside ends the work before anything is printed or exported, is reported there
  // and makes the result false.
  return Spracuj([&] {
    const TREP_HlavickaVykazu h = Hlavicka();
    aCurrency aBrutto, aKorekcia, aNetto, aPredSuvahy, aBezne, aPredVykazu;
    if (!GenerujSuvahu(h.nMesiac, aBrutto, aKorekcia, aNetto, aPredSuvahy, druh.nZlozka))
      throw EKolmar(QStringLiteral("Chyba pri spracovaní súvahy, kontrolujte prosím konfiguráciu zostavy !"));
    // The previous period of the profit and loss account is the whole year before.
    if (!GenerujVysledovku(h.nMesiac, 12, aBezne, aPredVykazu, druh.nZlozka))
      throw EKolmar(QStringLiteral("Chyba pri spracovaní výsledovky, kontrolujte prosím konfiguráciu zostavy !"));
    if (!bExport) {
      TSYS_FormularStrana strana = REP_Uvpod::Strana(windowTitle(), h);
      strana.Riadok(QString(), QStringLiteral("Súvaha"), {});
      REP_Uvpod::RiadkySuvahy(strana, druh.nZlozka, druh.nAktivnych, druh.nRiadkovSuvahy, aBrutto, aKorekcia, aNetto,
                              aPredSuvahy);
      strana.Riadok(QString(), QStringLiteral("Výkaz ziskov a strát"), {});
      REP_Uvpod::RiadkyVysledovky(strana, druh.nZlozka, druh.nRiadkovVykazu, aBezne, aPredVykazu);
      TlacFormulara({}, strana);
      return;
    }
    QString sSubor = XmlExportSubor(QString::fromLatin1(druh.sSubor), QDate::currentDate());
    ExportXml(sSubor, Xml(druh, h, aBrutto, aKorekcia, aNetto, aPredSuvahy, aBezne, aPredVykazu),
              QString::fromLatin1(druh.sKod), EDaneMode());
  });
}

QStringList TREP_UctZavForm::Xml(const TDruh& d, const TREP_HlavickaVykazu& h, const aCurrency& aBrutto,
                                 const aCurrency& aKorekcia, const aCurrency& aNetto, const aCurrency& aPredSuvahy,
                                 const aCurrency& aBezne, const aCurrency& aPredVykazu) {
  TSYS_XmlRiadky x(false);
  x.Hlbka(1);
  XmlHlavicka(x, d, h);
  x.Zaciatok(QStringLiteral("telo")).Zaciatok(QString::fromLatin1(d.sSuvaha));
  for (int r = 1; r <= d.nRiadkovSuvahy; ++r) {
    const QString sRiadok = u'r' + QString::number(r).rightJustified(d.nCisliceSuvahy, u'0');
    if (r <= d.nAktivnych)
      Riadok(x, sRiadok, 1, {aBrutto[r], aKorekcia[r], aNetto[r], aPredSuvahy[r]});
    else
      Riadok(x, sRiadok, d.nAktivnych > 0 ? 5 : 1, {aNetto[r], aPredSuvahy[r]});
  }
  x.Koniec(QString::fromLatin1(d.sSuvaha)).Zaciatok(QString::fromLatin1(d.sVykaz));
  for (int r = 1; r <= d.nRiadkovVykazu; ++r)
    Riadok(x, u'r' + DveCislice(r), 1, {aBezne[r], aPredVykazu[r]});
  x.Koniec(QString::fromLatin1(d.sVykaz)).Koniec(QStringLiteral("telo"));
  return x.Riadky();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_UctZavForm);
