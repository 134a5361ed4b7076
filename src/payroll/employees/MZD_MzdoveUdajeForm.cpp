/*
 * Shows an employee's wage-data record, with the header above and the current contract line below,
 * and keeps editors and buttons in step with the data. The data rules sit in
 * TMZD_MzdoveUdajeZaznam, which the form creates and reaches through MzdoveUdaje(); the hooks for
 * mode, display and code-list choice call it and then enable or disable the editors. The buttons
 * either open a dialog that edits the current line in place or open a separate record of regular
 * income or deductions. After those that show a state, the button is set again from the data.
 */
#include "payroll/employees/MZD_MzdoveUdajeForm.h"

#include "payroll/employees/MZD_MzdoveUdajeDPNForm.h"
#include "payroll/employees/MZD_MzdoveUdajeFondyForm.h"
#include "payroll/employees/MZD_MzdoveUdajeNahradyForm.h"
#include "payroll/employees/MZD_MzdoveUdajeZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Field names are compared without regard to case, so the spelling used by the caller does not
// matter.
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }

// bStav makes a button that can stay pressed, which the form uses to show that something is set
// behind it. Auto-default is off because in a dialog Enter could otherwise press the button while
// the user is in an editor.
QPushButton* Tlacidlo(QWidget* pParent, const char* sMeno, const char* sText, bool bStav) {
  auto* p = new QPushButton(S(sText), pParent);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setCheckable(bStav);
  p->setAutoDefault(false);
  return p;
}

// A row of buttons under the editors of pParent.
void Tlacidla(QWidget* pParent, const QList<QPushButton*>& aTlacidla) {
  auto* pRiadok = new QHBoxLayout;
  for (QPushButton* p : aTlacidla)
    pRiadok->addWidget(p);
  pRiadok->addStretch();
  // The row goes to the end of whichever layout the editors got: a box layout takes it as its next
  // item, a grid as a new last row, where the column span of -1 stretches it to the right edge.
  if (auto* pBox = qobject_cast<QBoxLayout*>(pParent->layout()))
    pBox->addLayout(pRiadok);
  else if (auto* pMriezka = qobject_cast<QGridLayout*>(pParent->layout()))
    pMriezka->addLayout(pRiadok, pMriezka->rowCount(), 0, 1, -1);
}

} // namespace

// The record object is handed over to the base form, which owns it from here on; Zaznam() gives it
// back later.
TMZD_MzdoveUdajeForm::TMZD_MzdoveUdajeForm() : TSYS_DokladForm(nullptr, std::make_unique<TMZD_MzdoveUdajeZaznam>()) {
  setObjectName(QStringLiteral("MZD_MzdoveUdajeForm"));
  setWindowTitle(S("Mzdové údaje"));
  if (!tsMain->layout())
    new QVBoxLayout(tsMain);
  auto* pHlavicka = new QWidget(tsMain);
  tsMain->layout()->addWidget(pHlavicka);
  auto* pVedla = new QHBoxLayout(pHlavicka);
  pVedla->setContentsMargins(0, 0, 0, 0);
  auto* pLavy = new QWidget(pHlavicka);
  auto* pPravy = new QWidget(pHlavicka);
  pVedla->addWidget(pLavy, 1);
  pVedla->addWidget(pPravy, 1);
  TSYS_FormLayout(pLavy, Hlavicka, &ZaznamHlavicky)
      .Row("Zamestnanec:", Edit("pracovnik_refer").ReadOnly(), "", Edit("pracovnik_nazov").ReadOnly())
      .Row("Zdr. poisťovňa:", Lookup("zdr_poist_refer").Do(DBZdr_poist_refer), "", Lookup("zdr_poist_nazov"))
      .Row("Invalidita:", Lookup("invalidita_refer"), "", Lookup("invalidita_nazov"))
      .Row("Spôsob vyplácania:", Lookup("sposob_vypl_refer"), "", Lookup("sposob_vypl_nazov"))
      .Row("Číslo účtu:", Edit("cislo_uctu").ReadOnly(), "Kód banky:", Edit("kod_banky_refer").ReadOnly())
      .Row("Variabilný symbol:", Edit("varsym").ReadOnly())
      .Row("Výplatné miesto:", Lookup("vypl_miesto_refer"), "", Lookup("vypl_miesto_nazov"));
  TSYS_FormLayout(pPravy, Hlavicka, &ZaznamHlavicky)
      .Row("", Check("pobera_dochodok", S("Poistné na IP a PvN neplatí (dôchodca)")).Do(DBPobera_dochodok), "",
           Date("dochodok_datum").Do(DBDochodok_datum))
      .Row("", Check("narok_dochodok", S("Nárok na dôchodok")));
  auto* pSporenie = new QGroupBox(S("Doplnkové dôchodkové sporenie"), pPravy);
  TSYS_FormLayout(pSporenie, Hlavicka, &ZaznamHlavicky)
      .Row("Poisťovňa:", Lookup("dochod_poist_refer").Do(DBDochod_poist_refer), "", Lookup("dochod_poist_nazov"))
      .Row("Číslo zmluvy:", Edit("dds_cislo_zmluvy").Dlzka(12).Do(DBDds_cislo_zmluvy))
      .Row("Zamestnanec:", Combo("pre_prac").Prazdna().Do(DBPre_prac), "", Calc("pre_prac_suma").Do(DBPre_prac_suma))
      .Row("Zamestnávateľ:", Combo("pre_podnik").Prazdna().Do(DBPre_podnik), "",
           Calc("pre_podnik_suma").Do(DBPre_podnik_suma));
  // The savings group goes below the rows already laid out, since rowCount() is the first free
  // row. It therefore has to be added after them.
  auto* pMriezka = qobject_cast<QGridLayout*>(pPravy->layout());
  pMriezka->addWidget(pSporenie, pMriezka->rowCount(), 0, 1, -1);
  DBPobera_dochodok->setToolTip(
      S("Poistné na invalidné poistenie a poistenie v nezamestnanosti sa neplatí, ak zamestnanec poberá\n"
        "predčasný starobný dôchodok alebo starobný dôchodok, alebo výsluhový dôchodok\n"
        "a dovŕšil dôchodkový vek."));
  DBDochodok_datum->setToolTip(S("dátum, od ktorého zamestnanec poberá dôchodok"));
  btnZrazky = Tlacidlo(pLavy, "btnZrazky", "Pravidelné mesačné zrážky", true);
  Tlacidla(pLavy, {btnZrazky});

  QWidget* pRiadok = ScrollBoxR->widget();
  TSYS_FormLayout(pRiadok, Polozka, &ZaznamRiadkov)
      .Row("Zmluva:", Edit("zmluva").ReadOnly(), "Zač. PPV:", Date("zac_ppv").ReadOnly(), "Ukon. PPV:",
           Date("ukon_ppv").ReadOnly(), "", Check("pocitat_mzdu", S("Počítať mzdu")).Do(DBPocitat_mzdu))
      .Row("Mesačná mzda:", Calc("mesacna_mzda").Do(DBMesacna_mzda), "Hodinová mzda:", Calc("hodinova_mzda"),
           "Stála záloha:", Calc("stala_zaloha"));
  auto* pDovolenka = new QGroupBox(S("Dovolenka"), pRiadok);
  TSYS_FormLayout(pDovolenka, Polozka, &ZaznamRiadkov)
      .Row("Nárok:", Calc("narok"), "Vlaňajšia:", Calc("vlanajsia"), "Čerpanie:", Calc("cerpanie").ReadOnly())
      .Row("Preplatená:", Calc("preplatena").ReadOnly(), "Krátenie:", Calc("kratenie").ReadOnly(), "Zostatok:",
           Calc("zostatok").ReadOnly());
  if (auto* pBox = qobject_cast<QBoxLayout*>(pRiadok->layout()))
    pBox->addWidget(pDovolenka);
  btnPrijmy = Tlacidlo(pRiadok, "btnPrijmy", "Pravidelné príjmy", true);
  btnFondy = Tlacidlo(pRiadok, "btnFondy", "Fondy individuálne", true);
  btnNahrady = Tlacidlo(pRiadok, "btnNahrady", "Pracovné náhrady", false);
  btnDPN = Tlacidlo(pRiadok, "btnDPN", "Náhrady pri DPN", false);
  Tlacidla(pRiadok, {btnPrijmy, btnFondy, btnNahrady, btnDPN});
  connect(btnFondy, &QPushButton::clicked, this, [this] { btnFondyClick(); });
  connect(btnNahrady, &QPushButton::clicked, this, [this] { btnNahradyClick(); });
  connect(btnDPN, &QPushButton::clicked, this, [this] { btnDPNClick(); });
  connect(btnPrijmy, &QPushButton::clicked, this, [this] { btnPrijmyClick(); });
  connect(btnZrazky, &QPushButton::clicked, this, [this] { btnZrazkyClick(); });
  // The signal clicked comes from the user's action alone, so displaying a record with the box
  // ticked does not run the change of pension data.
  connect(DBPobera_dochodok, &QCheckBox::clicked, this, [this] { DBPobera_dochodokClick(); });
  FormCreate();
  resize(1000, 700);
}

// The cast holds because the constructor gives the base form a TMZD_MzdoveUdajeZaznam; passing
// another record type there would break every call made through this method.
TMZD_MzdoveUdajeZaznam& TMZD_MzdoveUdajeForm::MzdoveUdaje() { return static_cast<TMZD_MzdoveUdajeZaznam&>(Zaznam()); }

void TMZD_MzdoveUdajeForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  // Records and lines come with employees and contracts.
  for (QAction* p : {mniNovy, mniKopia, mniR_Novy, mniR_Vymaz})
    p->setEnabled(false);
  // The tool buttons are separate widgets from the menu actions, so disabling one set would leave
  // the other usable.
  for (QToolButton* p : {btnNew, btnNewCopy, btnNewRow, btnDeleteRow})
    p->setEnabled(false);
}

// Insert and edit both count as editing; in any other state a click must not change the record.
bool TMZD_MzdoveUdajeForm::Upravuje() const {
  return Hlavicka.State() == TDataSetState::Insert || Hlavicka.State() == TDataSetState::Edit;
}

void TMZD_MzdoveUdajeForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  if (Je(sField, "dochod_poist") && nCS > 0) {
    // The same five editors appear in AfterClearCiselnik and NastavEditory. An editor added to the
    // savings group belongs in all three lists, or it would stay enabled without an insurer or
    // disabled with one.
    for (QWidget* p : std::initializer_list<QWidget*>{DBDds_cislo_zmluvy, DBPre_prac, DBPre_prac_suma, DBPre_podnik,
                                                      DBPre_podnik_suma})
      p->setEnabled(true);
    MzdoveUdaje().VybranaDochodkovaPoistovna();
  } else if (Je(sField, "sposob_vypl")) {
    // The account shown depends on the way of payment, so it is refreshed both when one is chosen
    // and when it is cleared.
    MzdoveUdaje().ZobrazUcet();
  }
}

void TMZD_MzdoveUdajeForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladForm::AfterClearCiselnik(sField);
  if (Je(sField, "dochod_poist")) {
    MzdoveUdaje().ZrusenaDochodkovaPoistovna();
    for (QWidget* p : std::initializer_list<QWidget*>{DBDds_cislo_zmluvy, DBPre_prac, DBPre_prac_suma, DBPre_podnik,
                                                      DBPre_podnik_suma})
      p->setEnabled(false);
  } else if (Je(sField, "sposob_vypl")) {
    MzdoveUdaje().ZobrazUcet();
  }
}

// "I" stands for a record being inserted. The result is true in every case, so this hook does not
// refuse a mode.
bool TMZD_MzdoveUdajeForm::FRezim(const QString& sRezim) {
  NastavEditory(sRezim == QLatin1String("I"));
  return true;
}

void TMZD_MzdoveUdajeForm::FZaznamZobrazeny() {
  TSYS_DokladForm::FZaznamZobrazeny();
  // Opening the record enabled the editors of its fields anew.
  NastavEditory(Hlavicka.State() == TDataSetState::Insert);
}

// Derives the enabled state from the stored values, so it can be called again at any time with the
// same outcome. For a new record all these editors are off. Otherwise the pension date needs
// pobera_dochodok "A" and the savings fields need a chosen insurer, that is dochod_poist above 0.
void TMZD_MzdoveUdajeForm::NastavEditory(bool bNovy) {
  DBDochodok_datum->setEnabled(!bNovy && Hlavicka.FieldByName(S("pobera_dochodok")).AsString() == QLatin1String("A"));
  const bool bSporenie = !bNovy && Hlavicka.FieldByName(S("dochod_poist")).AsInteger() > 0;
  for (QWidget* p : std::initializer_list<QWidget*>{DBDds_cislo_zmluvy, DBPre_prac, DBPre_prac_suma, DBPre_podnik,
                                                    DBPre_podnik_suma})
    p->setEnabled(bSporenie);
  // For a new record the && stops before the search, so no deductions are looked up and the button
  // is left unpressed.
  btnZrazky->setChecked(!bNovy && MzdoveUdaje().NajdiPravidelneZrazky(true) > 0);
}

// Brings the line's controls in step with the current line. bRiadok stands first in each
// condition, so with no line neither the record nor the field is asked and the controls end up
// off.
bool TMZD_MzdoveUdajeForm::FRezimPolozka(const QString& sRezim) {
  const bool bRiadok = Polozka.Active() && !Polozka.IsEmpty();
  // The tick for computing pay can be changed just on a line for which SkoncenaZmluva() is true;
  // on the others it is for display.
  DBPocitat_mzdu->setEnabled(bRiadok && MzdoveUdaje().SkoncenaZmluva());
  // While a line is being inserted the two buttons keep their previous state, as the searches are
  // skipped.
  if (sRezim != QLatin1String("I")) {
    btnPrijmy->setChecked(bRiadok && MzdoveUdaje().NajdiPravidelnePrijmy(true) > 0);
    btnFondy->setChecked(bRiadok && Polozka.FieldByName(S("f_rucne")).AsString() == QLatin1String("A"));
  }
  return true;
}

void TMZD_MzdoveUdajeForm::VFocus() { VSetFocus(DBZdr_poist_refer); }

void TMZD_MzdoveUdajeForm::VFocusPolozka() { VSetFocus(DBMesacna_mzda); }

// The date editor follows the box at once, without waiting for the record to be displayed again;
// the record then applies its own rules for the new value.
void TMZD_MzdoveUdajeForm::DBPobera_dochodokClick() {
  if (!Upravuje())
    return;
  const bool bPobera = DBPobera_dochodok->isChecked();
  DBDochodok_datum->setEnabled(bPobera);
  MzdoveUdaje().PoberaDochodok(bPobera);
}

// Shared by regular income and deductions, which differ in class number, search method, button and
// texts. The search called with false gives the number of the record to open, and 0 or less is
// reported as the closed month. Called with true, its result just decides whether the button looks
// pressed.
void TMZD_MzdoveUdajeForm::OtvorPravidelny(const TPravidelny& p) {
  TMZD_MzdoveUdajeZaznam& z = MzdoveUdaje();
  const int n = (z.*p.fNajdi)(false);
  std::unique_ptr<TSYS_SubjektForm> pForm;
  if (n <= 0) {
    SYS_Error->SetFail(S(p.sZatvoreny));
  } else {
    // The || stops at the first failure, so FRetrieve runs on a form that was created. An
    // exception is turned into a reported failure here, which lets the steps below run on every
    // path.
    try {
      // A form or record that cannot be opened has told why already.
      if (!CreateTriedaForm(p.nTrieda, pForm) || !pForm->FRetrieve(n))
        SYS_Error->SetFail(S(p.sChyba));
      else
        pForm->exec();
    } catch (...) {
      SYS_Error->SetFail(FailText(S(p.sChyba), ExceptionText(std::current_exception())));
    }
    // Released through FreeTriedaForm after success and failure alike, and before the search is
    // repeated.
    FreeTriedaForm(pForm);
  }
  // The click has already toggled the checkable button, whatever happened afterwards. Its state is
  // therefore read from the data again: pressed if a record is found, released if not.
  p.pTlacidlo->setChecked((z.*p.fNajdi)(true) > 0);
}

void TMZD_MzdoveUdajeForm::btnPrijmyClick() {
  OtvorPravidelny({926, &TMZD_MzdoveUdajeZaznam::NajdiPravidelnePrijmy, btnPrijmy,
                   "Posledný mesiac miezd je uzavretý, nahrávanie pravidelných príjmov nie je povolené !",
                   "Chyba pri načítaní záznamu pravidelných príjmov !"});
}

void TMZD_MzdoveUdajeForm::btnZrazkyClick() {
  OtvorPravidelny({934, &TMZD_MzdoveUdajeZaznam::NajdiPravidelneZrazky, btnZrazky,
                   "Posledný mesiac miezd je uzavretý, nahrávanie pravidelných zrážok nie je povolené !",
                   "Chyba pri načítaní záznamu pravidelných zrážok !"});
}

// Without a current line there is nothing to edit, so the click does nothing. The dialog runs
// modally and works on this form's own datasets, which outlive it.
void TMZD_MzdoveUdajeForm::btnDPNClick() {
  if (!Polozka.Active() || Polozka.IsEmpty())
    return;
  TMZD_MzdoveUdajeDPNForm d(Polozka, Hlavicka, this);
  d.exec();
}

void TMZD_MzdoveUdajeForm::btnFondyClick() {
  if (!Polozka.Active() || Polozka.IsEmpty())
    return;
  TMZD_MzdoveUdajeFondyForm d(Polozka, this);
  // Called before exec() so that the fund boxes are already enabled or disabled when the dialog
  // appears.
  d.DBF_rucneClick();
  d.exec();
  // The click toggled the button, and the dialog may have changed f_rucne. Its edits go straight
  // into the line, so the field is right however the dialog was closed.
  btnFondy->setChecked(Polozka.FieldByName(S("f_rucne")).AsString() == QLatin1String("A"));
}

// This button is not checkable, so unlike btnFondyClick there is no pressed state to restore
// afterwards.
void TMZD_MzdoveUdajeForm::btnNahradyClick() {
  if (!Polozka.Active() || Polozka.IsEmpty())
    return;
  TMZD_MzdoveUdajeNahradyForm d(Polozka, Hlavicka, this);
  d.exec();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_MzdoveUdajeForm);
