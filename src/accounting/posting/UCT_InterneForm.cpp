#include "accounting/posting/UCT_InterneForm.h"

#include "accounting/posting/UCT_InterneUctovanie.h"
#include "accounting/rules/UCT_Analytika.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Rozmer.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {

// The dimensions of a side in the order of its editors, and in the order a line's
// check asks for them.
const QList<TUCT_Rozmer>& Rozmery() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOTZPSK");
  return a;
}
const QList<TUCT_Rozmer>& Kontrola() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOTZSKP");
  return a;
}

} // namespace

TSYS_ZaznamPopis TUCT_InterneForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.interne_doklady_hlavicka"))
      .Stlpec(QStringLiteral("stav"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(QStringLiteral("datum"))
      .Format(QStringLiteral("dd.mm.yyyy"))
      .Stlpce({QStringLiteral("suma"), QStringLiteral("poznamka")});
}

// The accounts offered are analytic ones; the activities offered are those of the
// line's unit of that side (none without a unit).
TSYS_ZaznamPopis TUCT_InterneForm::PopisRiadkov() {
  TSYS_ZaznamPopis r = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.interne_doklady_polozka"))
                           .Stlpce({QStringLiteral("suma"), QStringLiteral("md_parznak"), QStringLiteral("dal_parznak")});
  for (const QString& sStrana : {QStringLiteral("md_"), QStringLiteral("dal_")}) {
    r.Odkaz(sStrana + QStringLiteral("ucet")).Filter(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
    for (const TUCT_Rozmer& d : Rozmery())
      if (!d.JeText())
        r.Odkaz(sStrana + d.Pole());
    const QString sUtvar = sStrana + QStringLiteral("utvar");
    r.Pole(sStrana + QStringLiteral("okruh"))
        .Filter(QStringLiteral(" AND EXISTS (SELECT pol.cislo_subjektu FROM ksz.utvary_polozka pol "
                               "WHERE pol.cislo_subjektu = :%1 AND pol.okruh = subjekty.cislo_subjektu)")
                    .arg(sUtvar),
                {}, {sUtvar});
  }
  return r;
}

TUCT_InterneForm::TUCT_InterneForm() {
  setObjectName(QStringLiteral("UCT_InterneForm"));
  setWindowTitle(QStringLiteral("Interné doklady"));
  ZaznamHlavicky = Popis();
  ZaznamRiadkov = PopisRiadkov();

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Dátum:", Date("datum").Do(DBDatum), "Stav:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Text:", Lookup("nazov").Dlzka(50).Do(DBNazov), "Suma:", Calc("suma").ReadOnly())
      .Row("Poznámka:", Edit("poznamka").Dlzka(100));
  TSYS_FormLayout layout(ScrollBoxR->widget(), Polozka);
  layout.Row("Suma riadku:", Calc("suma").Do(DBSuma));
  const auto lookup = [&](const QString& sPopis, const QString& sPole) {
    layout.Row(QStringLiteral("MD ") + sPopis, Lookup(QStringLiteral("md_") + sPole + QStringLiteral("_refer")),
               Lookup(QStringLiteral("md_") + sPole + QStringLiteral("_nazov")), QStringLiteral("DAL ") + sPopis,
               Lookup(QStringLiteral("dal_") + sPole + QStringLiteral("_refer")),
               Lookup(QStringLiteral("dal_") + sPole + QStringLiteral("_nazov")));
  };
  lookup(QStringLiteral("Účet:"), QStringLiteral("ucet"));
  for (const TUCT_Rozmer& d : Rozmery()) {
    if (d.JeText())
      layout.Row(QStringLiteral("MD ") + d.Popis(), Edit(QStringLiteral("md_") + d.Pole()).Dlzka(10), "",
                 QStringLiteral("DAL ") + d.Popis(), Edit(QStringLiteral("dal_") + d.Pole()).Dlzka(10));
    else
      lookup(d.Popis(), d.Pole());
  }
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("md_ucet_refer"), QStringLiteral("Účet MD"), 80);
  RDevGrid->AddColumn(QStringLiteral("md_utvar_refer"), QStringLiteral("Útvar MD"), 60);
  RDevGrid->AddColumn(QStringLiteral("md_okruh_refer"), QStringLiteral("Okruh MD"), 60);
  RDevGrid->AddColumn(QStringLiteral("md_partner_refer"), QStringLiteral("Partner MD"), 80);
  RDevGrid->AddColumn(QStringLiteral("dal_ucet_refer"), QStringLiteral("Účet DAL"), 80);
  RDevGrid->AddColumn(QStringLiteral("dal_utvar_refer"), QStringLiteral("Útvar DAL"), 60);
  RDevGrid->AddColumn(QStringLiteral("dal_okruh_refer"), QStringLiteral("Okruh DAL"), 60);
  RDevGrid->AddColumn(QStringLiteral("dal_partner_refer"), QStringLiteral("Partner DAL"), 80);
  RDevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma riadku"), 100);
  aPovinne = {{DBRefer, QStringLiteral("Číslo dokladu je povinný údaj !"), true},
              {DBNazov, QStringLiteral("Názov dokladu je povinný údaj !"), true},
              {DBDatum, QStringLiteral("Evidenčný dátum je povinný údaj !")}};
  sCanEditMessage = QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať ! Pred opravou doklad najskôr stornujte !");
  FormCreate();
}

TSYS_ButtonEdit* TUCT_InterneForm::Editor(const QString& sPole) const {
  return findChild<TSYS_ButtonEdit*>(QStringLiteral("DB") + sPole + QStringLiteral("_refer"));
}

bool TUCT_InterneForm::FCanEdit(bool bPolozka) {
  if (!TSYS_DokladForm::FCanEdit(bPolozka))
    return false;
  return Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R");
}

bool TUCT_InterneForm::FKontrola() {
  if (!TSYS_DokladForm::FKontrola())
    return false;
  if (JeMimoRoka(Hlavicka.FieldByName(QStringLiteral("datum")).AsDate()))
    return Odmietni(QStringLiteral("Evidenčný dátum je mimo účtovného roka !"), DBDatum);
  return true;
}

bool TUCT_InterneForm::FBeforeUpdate() { return TSYS_DokladForm::FBeforeUpdate() && AktualizujSumu(); }

bool TUCT_InterneForm::FAfterReset() {
  if (!TSYS_DokladForm::FAfterReset())
    return false;
  Hlavicka.FieldByName(QStringLiteral("stav")).SetAsString(QStringLiteral("Z"));
  Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(SYS_Global->GetCurDate());
  return true;
}

bool TUCT_InterneForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }
bool TUCT_InterneForm::FAcceptPolozka(TSYS_DataSet&) { return true; }
void TUCT_InterneForm::VFocus() { VSetFocus(DBRefer); }
void TUCT_InterneForm::VFocusPolozka() { VSetFocus(DBSuma); }

bool TUCT_InterneForm::FAfterDeletePolozka() { return TSYS_DokladForm::FAfterDeletePolozka() && AktualizujSumu(); }

bool TUCT_InterneForm::AktualizujSumu() {
  try {
    const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
        QStringLiteral("SELECT sum(ksz.interne_doklady_polozka.suma) AS suma FROM ksz.interne_doklady_polozka "
                       "WHERE ksz.interne_doklady_polozka.cislo_subjektu = :cislo"),
        {{QStringLiteral("cislo"), nCislo_subjektu}});
    Hlavicka.FieldByName(QStringLiteral("suma")).SetAsCurrency(v.isNull() ? Currency(0) : v.value<Currency>());
    return true;
  } catch (...) {
    return false;
  }
}

bool TUCT_InterneForm::FKontrolaPolozka() {
  if (!TSYS_DokladForm::FKontrolaPolozka())
    return false;
  if (Polozka.FieldByName(QStringLiteral("suma")).AsCurrency() == Currency(0))
    return Odmietni(QStringLiteral("Suma riadku je povinný údaj !"), DBSuma);
  if (Polozka.FieldByName(QStringLiteral("md_ucet")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Účet strany MD je povinný údaj !"), Editor(QStringLiteral("md_ucet")));
  if (Polozka.FieldByName(QStringLiteral("dal_ucet")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Účet strany DAL je povinný údaj !"), Editor(QStringLiteral("dal_ucet")));
  return KontrolaStrany(QStringLiteral("md")) && KontrolaStrany(QStringLiteral("dal"));
}

bool TUCT_InterneForm::KontrolaStrany(const QString& sStrana) {
  const QString sAnalytika = GetPovinnaAnalytika(Polozka.FieldByName(sStrana + QStringLiteral("_ucet")).AsInteger());
  const QString sUcet = Polozka.FieldByName(sStrana + QStringLiteral("_ucet_refer")).AsString();
  for (const TUCT_Rozmer& d : Kontrola()) {
    const QString sPole = sStrana + QLatin1Char('_') + d.Pole();
    const TSYS_Field& f = Polozka.FieldByName(sPole);
    const bool bPrazdny = d.JeText() ? f.AsString().trimmed().isEmpty() : f.AsInteger() <= 0;
    if (d.JePovinny(sAnalytika) && bPrazdny)
      return Odmietni(QStringLiteral("Pre účet \"") + sUcet + QStringLiteral("\" ") + d.Nazov() +
                          QStringLiteral(" je povinný údaj !"),
                      d.JeText() ? findChild<QWidget*>(sPole) : static_cast<QWidget*>(Editor(sPole)));
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_InterneForm);
KOLMAR_REGISTER_POSTING_RULE(23, &TUCT_InterneForm::Popis, &TUCT_InterneForm::PopisRiadkov, &UctujInternyDoklad,
                             QStringLiteral("Chyba pri zaúčtovaní interného dokladu č. %1 !"));
