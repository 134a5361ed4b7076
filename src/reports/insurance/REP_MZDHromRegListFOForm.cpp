/*
 * Builds a dialog over a list of registration rows held in memory (tblRLFO) and writes the list
 * out as an XML file. One version object, verzia, decides which fields, code lists, pages and
 * checks are used, so the same code serves more than one version of the list. The row kind in TYP
 * selects the page of the detail panel, and the buttons switch between browsing in the grid and
 * entry in the detail. A picked employee can fill the row from his contract, and saving checks the
 * row before posting it. FInit has to run before entry, because it sets the month for which
 * contracts are read.
 */
#include "reports/insurance/REP_MZDHromRegListFOForm.h"

#include "reports/insurance/REP_RLZecXml.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/session/SYS_VykazAdresy.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using R = TREP_RegListRiadky;

// The pages of the row kinds, in the order of the stack (0 the empty page).
const QStringList aStranky{QString(), S("PA"), S("OD"), S("ZP"), S("PE"), S("ZM")};

TItem Kod(const char* sPole, const TSYS_ComboColumn& kody) { return Combo(S(sPole), kody).Prazdna(); }
// The field holds the text "1" when ticked and "0" when cleared, the same "0" that
// btnZaradenieClick puts into a new row.
TItem Znak(const char* sPole, const char* sText) { return Check(S(sPole), S(sText)).Hodnoty(S("1"), S("0")); }

// Auto-default is switched off so that Enter pressed in an editor of the dialog does not click one
// of these buttons. The object name lets the button be found by name.
QPushButton* Tlacidlo(QWidget* p, const char* sMeno, const char* sText) {
  auto* b = new QPushButton(S(sText), p);
  b->setObjectName(S(sMeno));
  b->setAutoDefault(false);
  return b;
}

} // namespace

TREP_MZDHromRegListFOForm::TREP_MZDHromRegListFOForm() : TREP_MZDHromRegListFOForm(RegListVerzia2026()) {}

// verzia is kept as a reference, not a copy, so the object passed in must outlive the form. It is
// set before the body runs, and the later methods test the same flags as the constructor.
TREP_MZDHromRegListFOForm::TREP_MZDHromRegListFOForm(const TREP_RegListVerzia& v)
    : verzia(v), dDnes(QDate::currentDate()) {
  setObjectName(S("REP_MZDHromRegListFOForm"));
  setWindowTitle(S("Hromadný registračý list FO"));
  tblParam.AddField(S("DATUM_VYPLNENIA"), TFieldType::Date);
  tblParam.AddField(S("VYPLNIL"), TFieldType::String, 150);
  // TEL and EMAIL exist only under this flag. Code that reads or sets them by name must test it
  // too, as the layout below, FInit and Export do.
  if (v.bKontaktListu) {
    tblParam.AddField(S("TEL"), TFieldType::String, 50);
    tblParam.AddField(S("EMAIL"), TFieldType::String, 255);
  }
  // The fields of the list must exist before anything below asks for them by name: the TYP
  // handlers, the grid columns and the form layouts.
  R::Vytvor(tblRLFO, v);
  // The grid shows the text of the kind while the field keeps its code, so comparisons with "PA"
  // or "OD" go on working on the stored value. The inner v is the field's value and hides the
  // version parameter.
  tblRLFO.FieldByName("TYP").OnGetText = [](const TSYS_Field&, const QVariant& v) { return R::Typy().Text(v.toString()); };
  // From here on the dataset reports its state changes to StateChanged. The destructor takes the
  // observer off again.
  tblRLFO.AddObserver(this);

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHlavicka = new QHBoxLayout;
  auto* pParametre = new QWidget(PanelClient);
  TSYS_FormLayout parametre(pParametre, tblParam);
  parametre.Row("Dátum vyplnenia:", Date(S("DATUM_VYPLNENIA")), "Vyplnil:", Edit(S("VYPLNIL")).Dlzka(150));
  if (v.bKontaktListu)
    parametre.Row("Telefón:", Edit(S("TEL")).Dlzka(50), "E-mail:", Edit(S("EMAIL")).Dlzka(255));
  pHlavicka->addWidget(pParametre, 1);
  auto* pExport = new QVBoxLayout;
  btnExport = Tlacidlo(PanelClient, "btnExport", "Export ...");
  btnFunkcie = Tlacidlo(PanelClient, "btnFunkcie", "Funkcie ...");
  auto* pMenu = new QMenu(btnFunkcie);
  mniSposobVyplaty = pMenu->addAction(S("Hromadné hlásenie spôsobu výplaty"));
  mniSposobVyplaty->setObjectName(S("mniSposobVyplaty"));
  btnFunkcie->setMenu(pMenu);
  Label2 = new QLabel(PanelClient);
  Label2->setObjectName(S("Label2"));
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setStyleSheet(S("color: blue; text-decoration: underline;"));
  pExport->addWidget(btnExport);
  pExport->addWidget(btnFunkcie);
  // The older list has no generated rows.
  btnFunkcie->setVisible(v.bPlneKontroly);
  pExport->addWidget(Label2);
  pHlavicka->addLayout(pExport);
  pKlient->addLayout(pHlavicka);

  Grid = new TSYS_Grid(PanelClient);
  Grid->setObjectName(S("Grid"));
  Grid->AddColumn(S("TYP"), S("Typ"), 120);
  Grid->AddColumn(S("PRACOVNIK_REFER"), S("Zam. - číslo"), 100);
  Grid->AddColumn(S("PRACOVNIK_NAZOV"), S("Zam. - priezvisko a meno"), 250);
  Grid->SetDataSet(&tblRLFO);
  pKlient->addWidget(Grid, 1);

  auto* pTlacidla = new QHBoxLayout;
  btnZaradenie = Tlacidlo(PanelClient, "btnZaradenie", "Zaradenie zam. do RLFO");
  btnOprava = Tlacidlo(PanelClient, "btnOprava", "Oprava zam. v RLFO");
  btnUloz = Tlacidlo(PanelClient, "btnUloz", "Uloženie zmien");
  btnZrus = Tlacidlo(PanelClient, "btnZrus", "Zrušenie zmien");
  btnVymaz = Tlacidlo(PanelClient, "btnVymaz", "Vymazanie zam. z RLFO");
  for (QPushButton* b : {btnZaradenie, btnOprava, btnUloz, btnZrus, btnVymaz})
    pTlacidla->addWidget(b);
  lblRezim = new QLabel(S("RLFO - režim: Prezeranie"), PanelClient);
  lblRezim->setObjectName(S("lblRezim"));
  lblRezim->setStyleSheet(S("color: blue;"));
  pTlacidla->addStretch();
  pTlacidla->addWidget(lblRezim);
  pKlient->addLayout(pTlacidla);

  pDetail = new QWidget(PanelClient);
  pDetail->setObjectName(S("pDetail"));
  auto* pDetailRiadky = new QVBoxLayout(pDetail);
  auto* pRiadok = new QWidget(pDetail);
  TSYS_FormLayout riadok(pRiadok, tblRLFO);
  // IČPV is offered only if the version's field list contains it, so the test is on the field
  // itself and not on a flag.
  if (tblRLFO.FindField(S("ICPV")))
    riadok.Row("Typ riadku:", Kod("TYP", R::Typy()), "IČPV:", Edit(S("ICPV")).Dlzka(12));
  else
    riadok.Row("Typ riadku:", Kod("TYP", R::Typy()));
  riadok.Row("Zamestnanec:", Lookup(S("PRACOVNIK_REFER")), Lookup(S("PRACOVNIK_NAZOV")));
  pDetailRiadky->addWidget(pRiadok);
  pStranky = new QStackedWidget(pDetail);
  pStranky->setObjectName(S("pStranky"));
  // Each call appends one page to the stack, so the order of the calls below is the page number.
  // It must match aStranky: "PA" is created second and has index 1, "ZM" is created last and has
  // index 5. A page inserted or moved here needs the same change there.
  const auto stranka = [this] {
    auto* p = new QWidget(pStranky);
    pStranky->addWidget(p);
    return p;
  };
  // Page 0 stays blank and is shown when there is no row or no known kind.
  stranka();
  // Page 1, "PA". Both branches add exactly one page, which keeps the later page numbers the same
  // in every version; they differ in how the account is entered (IBAN and SWIFT, or account number
  // and bank) and in the work details.
  if (v.bIban) {
    TSYS_FormLayout(stranka(), tblRLFO)
        .Row("Typ zamestnanca:", Kod("PA_TYPZEC", *v.pTypyZec), "Typ pomeru:", Kod("PA_TYPZAMPOM", *v.pTypyPomeru))
        .Row("Dátum vzniku PPV:", Date(S("PA_DATVZNIKPOIST")), "Dátum zániku PPV:", Date(S("PA_DATZANIKPOIST")))
        .Row("Dátum vzniku PV - dohodár:", Date(S("PA_DATVZNIKPV")), "Dátum oznámenia OOP:", Date(S("PA_DATUMOOP")))
        .Row("Rozsah pracovného času:", Calc(S("PA_UVAZOK")), "Miesto výkonu práce:",
             Edit(S("PA_MIESTO_VYKONU_PRACE")).Dlzka(6))
        .Row("Druh práce:", Edit(S("PA_DRUH_PRACE")).Dlzka(7), "Spôsob výplaty:",
             Kod("PA_SPOSOB_VYPLATY", R::SposobyVyplaty()))
        .Row("IBAN:", Edit(S("PA_UCET")).Dlzka(34), "SWIFT/BIC:", Edit(S("PA_SWIFT")).Dlzka(20))
        .Row("Názov účtu príjemcu:", Edit(S("PA_NAZOV_UCTU_PRIJEMCU")).Dlzka(255))
        .Row(Znak("PA_ZAM_STATUTAR", "Štatutár s aspoň 50 % účasťou na majetku"),
             Znak("PA_ZAM_PAR7", "Zamestnanec zamestnávateľa podľa § 7 ods. 2"),
             Znak("PA_TRENER", "Tréner zapísaný do RFO v športe"));
  } else {
    TSYS_FormLayout(stranka(), tblRLFO)
        .Row("Typ zamestnanca:", Kod("PA_TYPZEC", *v.pTypyZec), "Typ pomeru:", Kod("PA_TYPZAMPOM", *v.pTypyPomeru))
        .Row("Dátum vzniku PPV:", Date(S("PA_DATVZNIKPOIST")), "Dátum zániku PPV:", Date(S("PA_DATZANIKPOIST")))
        .Row("Dátum vzniku PV - dohodár:", Date(S("PA_DATVZNIKPV")), "Výkon práce v štáte:",
             Edit(S("PA_STATVYKPRACE")).Dlzka(2))
        .Row("Číslo účtu:", Edit(S("PA_UCET")).Dlzka(20), "Banka:", Lookup(S("PA_KOD_BANKY_REFER")))
        .Row("Sídlo banky:", Edit(S("PA_SIDLO_BANKY")).Dlzka(80));
  }
  // Page 2, "OD". The three radio buttons share this parent, so Qt lets only one of them be
  // checked at a time.
  QWidget* pOdhlaska = stranka();
  rbPPOdhl = new QRadioButton(S("Odhláška poistenia pre zamestnanca  v pracovnom pomere s pravidelným mesačným "
                                "príjmom s uvedením typu pracovného pomeru (časť oddielu 9)"),
                              pOdhlaska);
  rbNPOdhl = new QRadioButton(
      S("Odhláška poistenia pre zamestnanca  v pracovnom pomere s nepravidelným príjmom (časť oddielu 9)"), pOdhlaska);
  rbDOdhl = new QRadioButton(S("Odhláška poistenia pre zamestnanca na dohodu (časť oddielu 9)"), pOdhlaska);
  rbPPOdhl->setObjectName(S("rbPPOdhl"));
  rbNPOdhl->setObjectName(S("rbNPOdhl"));
  rbDOdhl->setObjectName(S("rbDOdhl"));
  // One button is checked from the start, and Odhlaska() also falls back to this kind. The choice
  // is held by the buttons and not by a field of tblRLFO.
  rbPPOdhl->setChecked(true);
  auto* pOdhlaskaPolia = new QWidget(pOdhlaska);
  // The first pair of label and field depends on the version: the employee type OD_PP_TYPZEC with
  // IBAN, the employment kind OD_PP_PRACPOMER without it. The remaining fields are common.
  TSYS_FormLayout(pOdhlaskaPolia, tblRLFO)
      .Row(v.bIban ? "Typ zamestnanca:" : "Pracovný pomer:",
           v.bIban ? Kod("OD_PP_TYPZEC", *v.pTypyZec) : Kod("OD_PP_PRACPOMER", R::PracovnePomery()), "Vznik:",
           Date(S("OD_PP_DATVZNIKU")), "Zánik:", Date(S("OD_PP_DATZANIKU")))
      .Row("Nepravidelný príjem - vznik:", Date(S("OD_NP_DATVZNIKU")), "Zánik:", Date(S("OD_NP_DATZANIKU")))
      .Row("Dohoda - typ zamestnanca:", Kod("OD_D_TYPZEC", *v.pTypyZec), "Vznik:", Date(S("OD_D_DATVZNIKU")),
           "Zánik:", Date(S("OD_D_DATZANIKU")))
      .Row("Dátum vzniku PV - dohodár:", Date(S("OD_D_DATVZNIKPV")));
  auto* pOdhlaskaRiadky = new QVBoxLayout(pOdhlaska);
  for (QRadioButton* rb : {rbPPOdhl, rbNPOdhl, rbDOdhl})
    pOdhlaskaRiadky->addWidget(rb);
  pOdhlaskaRiadky->addWidget(pOdhlaskaPolia);
  // Page 3, "ZP".
  TSYS_FormLayout(stranka(), tblRLFO)
      .Row("Typ zamestnanca:", Kod("ZP_TYPZEC", *v.pTypyZec))
      .Row("Dátum vzniku poistenia:", Date(S("ZP_DATVZNIKPOIST")), "Dátum zrušenia:", Date(S("ZP_DATZRUSENIAPOIST")))
      .Row("Dátum vzniku PV - dohodár:", Date(S("ZP_DATVZNIKPV")));
  // Page 4, "PE". The reasons for the interruption come from the version's own code list.
  TSYS_FormLayout(stranka(), tblRLFO)
      .Row("Typ zamestnanca:", Kod("PE_TYPZEC", *v.pTypyZec))
      .Row("Vznik prerušenia:", Date(S("PE_VZNIK_PRERUSENIA")), "Zánik prerušenia:", Date(S("PE_ZANIK_PRERUSENIA")))
      .Row("Dôvod:", Kod("PE_DOVOD", *v.pDovodyPrerusenia));
  // Page 5, "ZM". As with page 1, one page is added in either branch.
  if (v.bIban) {
    TSYS_FormLayout(stranka(), tblRLFO)
        .Row("Typ zamestnanca:", Kod("ZM_TYPZEC", *v.pTypyZec), "Dátum zmeny:", Date(S("ZM_DATUM_ZMENY")))
        .Row("Typ pomeru:", Kod("ZM_TYPZAMPOM", *v.pTypyPomeru), Znak("ZM_TRENER", "Tréner zapísaný do RFO v športe"))
        .Row("Spôsob výplaty:", Kod("ZM_SPOSOB_VYPLATY", R::SposobyVyplaty()), "IBAN:", Edit(S("ZM_UCET")).Dlzka(34))
        .Row("SWIFT/BIC:", Edit(S("ZM_SWIFT")).Dlzka(20), "Názov účtu príjemcu:",
             Edit(S("ZM_NAZOV_UCTU_PRIJEMCU")).Dlzka(255))
        .Row("MD od:", Date(S("ZM_MD_ZAC")), "MD do:", Date(S("ZM_MD_KON")), "RD od:", Date(S("ZM_RD_ZAC")), "RD do:",
             Date(S("ZM_RD_KON")))
        .Row("Dátum oznámenia OOP:", Date(S("ZM_DATUMOOP")), "Ukončenie OOP:", Date(S("ZM_DATUMUKONOOP")))
        .Row("Rozsah pracovného času:", Calc(S("ZM_UVAZOK")), "Miesto výkonu práce:",
             Edit(S("ZM_MIESTO_VYKONU_PRACE")).Dlzka(6), "Druh práce:", Edit(S("ZM_DRUH_PRACE")).Dlzka(7));
  } else {
    TSYS_FormLayout(stranka(), tblRLFO)
        .Row("Typ zamestnanca:", Kod("ZM_TYPZEC", *v.pTypyZec), "Dátum zmeny:", Date(S("ZM_DATUM_ZMENY")))
        .Row("Typ pomeru:", Kod("ZM_TYPZAMPOM", *v.pTypyPomeru), "Výkon práce v štáte:",
             Edit(S("ZM_STATVYKPRACE")).Dlzka(2))
        .Row("Číslo účtu:", Edit(S("ZM_UCET")).Dlzka(20), "Banka:", Lookup(S("ZM_KOD_BANKY_REFER")))
        .Row("Sídlo banky:", Edit(S("ZM_SIDLO_BANKY")).Dlzka(80))
        .Row("MD od:", Date(S("ZM_MD_ZAC")), "MD do:", Date(S("ZM_MD_KON")), "RD od:", Date(S("ZM_RD_ZAC")), "RD do:",
             Date(S("ZM_RD_KON")));
  }
  pDetailRiadky->addWidget(pStranky);
  pKlient->addWidget(pDetail);

  connect(btnZaradenie, &QPushButton::clicked, this, [this] { btnZaradenieClick(); });
  connect(btnOprava, &QPushButton::clicked, this, [this] { btnOpravaClick(); });
  connect(btnUloz, &QPushButton::clicked, this, [this] { btnUlozClick(); });
  connect(btnZrus, &QPushButton::clicked, this, [this] { btnZrusClick(); });
  connect(btnVymaz, &QPushButton::clicked, this, [this] { btnVymazClick(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  connect(mniSposobVyplaty, &QAction::triggered, this, [this] { mniSposobVyplatyClick(); });
  connect(Label2, &QLabel::linkActivated, this, [this] { Label2Click(); });
  // Hooked up last, because NastavStranku works on pStranky and its pages, which have to be
  // complete by then.
  tblRLFO.AfterScroll = [this](TSYS_DataSet&) { NastavStranku(); };
  // The page follows the row kind at once, as it is chosen.
  tblRLFO.FieldByName("TYP").OnChange = [this](TSYS_Field&) { NastavStranku(); };
}

// The body runs before the members and child widgets are destroyed. With the handler and the
// observer removed, scrolling or a state change during the teardown of tblRLFO no longer calls
// into a form that is partly gone.
TREP_MZDHromRegListFOForm::~TREP_MZDHromRegListFOForm() {
  tblRLFO.AfterScroll = nullptr;
  tblRLFO.RemoveObserver(this);
}

bool TREP_MZDHromRegListFOForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // LoadZmluva takes the month from this copy, so it stays the month that was set when the dialog
  // was opened.
  sAktMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac);
  // The parameters must be in edit mode before the defaults are written into them. They stay in it
  // while the user types, and Export posts them.
  if (!tblParam.Editing())
    tblParam.Edit();
  const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)); };
  tblParam.FieldByName("DATUM_VYPLNENIA").SetAsDate(SYS_Global->GetCurDate());
  tblParam.FieldByName("VYPLNIL").SetAsString(SYS_Global->sUserLogin);
  if (verzia.bKontaktListu) {
  // The phone falls back in two steps: an empty TELEFON gives way to MOBIL, and if that is empty
  // too the field gets "0". The e-mail has one step, from an empty EMAIL to "@". Neither field
  // therefore starts out empty.
  QString sTel = firma("TELEFON");
  if (sTel.isEmpty())
    sTel = firma("MOBIL");
  tblParam.FieldByName("TEL").SetAsString(sTel.isEmpty() ? S("0") : sTel);
  const QString sMail = firma("EMAIL");
  tblParam.FieldByName("EMAIL").SetAsString(sMail.isEmpty() ? S("@") : sMail);
  }
  // The address is stored twice: escaped inside the HTML link that is shown, and plain in the
  // tooltip, from which Label2Click opens it. Without an address the label is hidden.
  const QString sPortal = GetAdresaVykazu(S("RLZEC_PORTAL"), S("EZU"));
  Label2->setText(S("<a href=\"%1\">%1</a>").arg(sPortal.toHtmlEscaped()));
  Label2->setToolTip(sPortal);
  Label2->setVisible(!sPortal.isEmpty());
  // Tlacidla(false) enables correction and deletion along with the other browse buttons. The two
  // lines after it must follow, since they switch these off again for the list that has no rows
  // yet.
  Tlacidla(false);
  btnVymaz->setEnabled(false);
  btnOprava->setEnabled(false);
  NastavStranku();
  return true;
}

// The refusal reaches the user through SetFail, set after the base class has run. The value
// returned is still the one from the base class.
bool TREP_MZDHromRegListFOForm::FRun() {
  const bool b = TREP_ParamForm::FRun();
  SYS_Error->SetFail(S("Tlač RLZEC nie je podporovaný, na vytvorenie elektronického formátu prosím používajte "
                       "tlačítko \"Export ...\" !"));
  return b;
}

// Names are compared in lower case and without the _REFER ending that the lookup fields on the
// pages carry, for example "pa_kod_banky" for PA_KOD_BANKY_REFER. Names not handled here go on to
// the base class.
int TREP_MZDHromRegListFOForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  const QString s = sField.toLower();
  if (s == QLatin1String("pracovnik"))
    return 268;
  // The older list names the employee's bank by the bank code list.
  if (!verzia.bIban && (s == QLatin1String("pa_kod_banky") || s == QLatin1String("zm_kod_banky")))
    return 3;
  return TREP_MZDVykazForm::FGetCisloVztahu(sField, bPolozka);
}

// The year is the current working year, the month the one kept by FInit. Before FInit the month
// text is empty and converts to 0.
void TREP_MZDHromRegListFOForm::LoadZmluva(const QString& sTyp, int nPracovnik, TSYS_DataSet& q) {
  R::Zmluva(q, sTyp, nPracovnik, SYS_Global->sRok.toInt(), sAktMesiac.toInt());
}

void TREP_MZDHromRegListFOForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_MZDVykazForm::AfterCiselnik(sField, nCS);
  // The contract is loaded only in versions with full checks, only for the employee field, only
  // while a row is being edited and only for a real choice; a number below 1 leaves the row alone.
  if (!verzia.bPlneKontroly || sField.toLower() != QLatin1String("pracovnik") || !tblRLFO.Editing() || nCS < 1)
    return;
  try {
    const QString sTyp = tblRLFO.FieldByName("TYP").AsString();
    // PA, OD and ZM have a contract statement of their own and the other kinds share "ICPV". A row
    // of kind "PE" is thus loaded and filled as "ICPV", and so is a row whose kind has not been
    // chosen yet.
    const QString sDruh = sTyp == QLatin1String("PA") || sTyp == QLatin1String("OD") || sTyp == QLatin1String("ZM")
                              ? sTyp
                              : S("ICPV");
    auto q = CreateQuery();
    LoadZmluva(sDruh, nCS, *q);
    // The weekly hours are looked up just for PA and ZM; the other kinds pass a default value.
    const Currency nTyz = sDruh == QLatin1String("PA") || sDruh == QLatin1String("ZM") ? GetMzdyVarN(S("TYZ_UVAZOK"))
                                                                                        : Currency();
    // Napln returns a deregistration kind only when it has one to suggest. With no result the
    // radio buttons keep the user's choice.
    if (const auto n = R::Napln(tblRLFO, sDruh, *q, nTyz, dDnes))
      (*n == R::TOdhlaska::NP ? rbNPOdhl : *n == R::TOdhlaska::D ? rbDOdhl : rbPPOdhl)->setChecked(true);
  } catch (...) {
    SYS_Error->SetWarning(S("Údaje zo zmluvy zamestnanca sa nepodarilo načítať !\r\r") +
                          ExceptionText(std::current_exception()));
  }
}

// Starts from the blank page and leaves it only for a known kind. indexOf gives 3 for "ZP", 0 for
// an empty kind and -1 for an unknown one, so the test n > 0 keeps the last two on page 0.
void TREP_MZDHromRegListFOForm::NastavStranku() {
  pStranky->setCurrentIndex(0);
  if (!tblRLFO.Active() || tblRLFO.IsEmpty())
    return;
  const qsizetype n = aStranky.indexOf(tblRLFO.FieldByName("TYP").AsString());
  if (n > 0)
    pStranky->setCurrentIndex(int(n));
}

// During entry the grid is locked, so the user cannot move to another row before saving or
// cancelling, and the detail is open; browsing is the reverse. The number of rows is not looked
// at, so a caller that may end with an empty list has to disable correction and deletion
// afterwards.
void TREP_MZDHromRegListFOForm::Tlacidla(bool bEditacia) {
  btnZaradenie->setEnabled(!bEditacia);
  btnUloz->setEnabled(bEditacia);
  btnZrus->setEnabled(bEditacia);
  btnOprava->setEnabled(!bEditacia);
  btnVymaz->setEnabled(!bEditacia);
  Grid->setEnabled(!bEditacia);
  pDetail->setEnabled(bEditacia);
}

// Called by the dataset itself, so the label follows each Append, Edit, Post or Cancel without the
// button handlers setting it.
void TREP_MZDHromRegListFOForm::StateChanged(TSYS_DataSet& ds) {
  switch (ds.State()) {
  case TDataSetState::Browse:
    lblRezim->setText(S("RLFO - režim: Prezeranie"));
    lblRezim->setStyleSheet(S("color: blue;"));
    break;
  case TDataSetState::Edit:
    lblRezim->setText(S("RLFO - režim: Oprava"));
    lblRezim->setStyleSheet(S("color: red;"));
    break;
  case TDataSetState::Insert:
    lblRezim->setText(S("RLFO - režim: Nový"));
    lblRezim->setStyleSheet(S("color: red;"));
    break;
  // Other states leave the last text and colour as they were.
  default:
    break;
  }
}

void TREP_MZDHromRegListFOForm::btnZaradenieClick() {
  tblRLFO.Append();
  // The three check box fields exist only in versions with work details. They get "0" at once, so
  // a box the user never touches is stored as cleared and not as empty.
  if (verzia.bUdajePrace)
    for (const char* s : {"PA_ZAM_STATUTAR", "PA_ZAM_PAR7", "PA_TRENER"})
      tblRLFO.FieldByName(s).SetAsString(S("0"));
  Tlacidla(true);
  NastavStranku();
  // Focus comes after Tlacidla(true), because a widget inside the disabled detail panel cannot
  // take it.
  VSetFocus(Editor(S("TYP")));
}

// Does nothing on an empty list, where there is no row to edit.
void TREP_MZDHromRegListFOForm::btnOpravaClick() {
  if (tblRLFO.IsEmpty())
    return;
  tblRLFO.Edit();
  Tlacidla(true);
  NastavStranku();
  VSetFocus(Editor(S("TYP")));
}

// An editor may be named after its field or carry the prefix "DB", so for "TYP" the search tries
// "TYP" and then "DBTYP". The result is null when neither is found.
QWidget* TREP_MZDHromRegListFOForm::Editor(const QString& sPole) const {
  if (auto* p = pDetail->findChild<QWidget*>(sPole))
    return p;
  return pDetail->findChild<QWidget*>(S("DB") + sPole);
}

void TREP_MZDHromRegListFOForm::btnUlozClick() {
  if (!tblRLFO.Editing())
    return;
  try {
    // The check runs before Post and yields one finding with its message and field. The row then
    // stays in edit mode with the entry buttons as they are, and the cursor goes to the field to
    // correct.
    if (const auto c = R::Skontroluj(tblRLFO, dDnes, verzia)) {
      SYS_Error->SetFail(c->sSprava);
      VSetFocus(Editor(c->sPole));
      return;
    }
    tblRLFO.Post();
  } catch (...) {
    // A failed Post also leaves the entry mode on, so the user can correct the row or cancel it.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return;
  }
  Tlacidla(false);
  NastavStranku();
}

// Cancelling the very first new row leaves the list empty. Correction and deletion are therefore
// set again from IsEmpty() after Tlacidla(false), which has just enabled them.
void TREP_MZDHromRegListFOForm::btnZrusClick() {
  if (tblRLFO.Editing())
    tblRLFO.Cancel();
  Tlacidla(false);
  btnOprava->setEnabled(!tblRLFO.IsEmpty());
  btnVymaz->setEnabled(!tblRLFO.IsEmpty());
  NastavStranku();
}

void TREP_MZDHromRegListFOForm::btnVymazClick() {
  if (!tblRLFO.IsEmpty())
    tblRLFO.Delete();
  // The buttons are set one by one because two of them depend on whether a row is left. Deleting
  // the last row disables both correction and deletion.
  btnZaradenie->setEnabled(true);
  btnOprava->setEnabled(!tblRLFO.IsEmpty());
  btnVymaz->setEnabled(!tblRLFO.IsEmpty());
  btnUloz->setEnabled(false);
  btnZrus->setEnabled(false);
  NastavStranku();
}

// Any answer but Yes leaves the list untouched. The query collects the payment methods for the
// working year and ZmenoveRiadky turns its result into rows of tblRLFO, using the present time.
// After a failure the message is shown and the buttons still return to browsing.
void TREP_MZDHromRegListFOForm::mniSposobVyplatyClick() {
  if (SYS_Prompter().Question(S("Nasledujúca funkcia vygeneruje hromadný registračný list typu \"Zmena\" pre hlásenie "
                                "spôsobu výplaty pre všetkých zamestnancov, skutočne chcete pokračovať ?")) !=
      TAnswer::Yes)
    return;
  const TSYS_WaitCursor kurzor;
  try {
    auto q = CreateQuery();
    R::SposobyVyplatyZamestnancov(*q, SYS_Global->sRok.toInt());
    R::ZmenoveRiadky(tblRLFO, *q, QDateTime::currentDateTime());
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  Tlacidla(false);
  NastavStranku();
}

void TREP_MZDHromRegListFOForm::Label2Click() { SYS_DocumentOpener()(QUrl(Label2->toolTip())); }

// PP is the answer whenever neither of the other two buttons is checked.
R::TOdhlaska TREP_MZDHromRegListFOForm::Odhlaska() const {
  return rbNPOdhl->isChecked() ? R::TOdhlaska::NP : rbDOdhl->isChecked() ? R::TOdhlaska::D : R::TOdhlaska::PP;
}

void TREP_MZDHromRegListFOForm::btnExportClick() { Export(); }

// Collects the header from the parameters, payroll and company data, lets TREP_RLZecXml build the
// lines and writes them to a file. Any exception on the way ends as a message to the user and not
// as an error for the caller.
void TREP_MZDHromRegListFOForm::Export() {
  const TSYS_WaitCursor kurzor;
  try {
    // Posted first, so that the values read for the header below include what the user has just
    // typed.
    if (tblParam.Editing())
      tblParam.Post();
    const QString sHost = GetMennyPriestorVykazu(S("RLZEC"), verzia.sVerzia);
    OtvorMzdyFirmu();
    // These two lookups return an empty text when the payroll or company query has no row, so the
    // header is filled without touching a field of an empty dataset.
    const auto mzdy = [this](const char* s) { return QMzdy->IsEmpty() ? QString() : QMzdy->FieldByName(s).AsString(); };
    const auto firma = [this](const char* s) { return QFirma->IsEmpty() ? QString() : QFirma->FieldByName(s).AsString(); };
    TREP_RLZecHlavicka h;
    h.sIcz = mzdy("icz");
    h.sRc = mzdy("rc");
    h.sIco = firma("ico");
    h.sNazov = firma("firma_nazov");
    h.sTypOrganizacie = firma("typ_organizacie");
    h.sVyplnil = tblParam.FieldByName("VYPLNIL").AsString();
    h.sFoPriezvisko = firma("fo_priezvisko");
    h.sFoMeno = firma("fo_meno");
    h.sFoTitul = firma("fo_titul");
    if (verzia.bKontaktListu) {
      h.sTel = tblParam.FieldByName("TEL").AsString();
      h.sEmail = tblParam.FieldByName("EMAIL").AsString();
    }
    h.dVyplnenia = tblParam.FieldByName("DATUM_VYPLNENIA").AsDate();
    // Building the lines is given tblRLFO itself and may move its cursor. The position is
    // remembered and the controls are disconnected, so the grid and detail do not follow, and both
    // are put back afterwards.
    const TBookmark b = tblRLFO.GetBookmark();
    tblRLFO.DisableControls();
    QStringList aRiadky;
    try {
      aRiadky = TREP_RLZecXml::Riadky(verzia, sHost, h, tblRLFO, TREP_RLZecXml::Zamestnanci(tblRLFO), Odhlaska());
    } catch (...) {
      if (tblRLFO.BookmarkValid(b))
        tblRLFO.GotoBookmark(b);
      tblRLFO.EnableControls();
      throw;
    }
    if (tblRLFO.BookmarkValid(b))
      tblRLFO.GotoBookmark(b);
    tblRLFO.EnableControls();
    // The file goes to the XML folder under the program's path, under a name made from the current
    // time.
    QString sSubor = SYS_Global->sExePath + S("XML/") + TREP_RLZecXml::Subor(QDateTime::currentDateTime());
    // Lines are joined with CR LF and the last one gets its own, so "a" and "b" become
    // "a\r\nb\r\n", encoded in UTF-8.
    WriteRawFile(sSubor, (aRiadky.join(S("\r\n")) + S("\r\n")).toUtf8());
    // Success is reported through SetWarning too, since the user needs the path of the file to
    // submit it.
    SYS_Error->SetWarning(S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + sSubor);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  // Stands after the handler, so the queries are closed after a failed export as well as after a
  // good one.
  ZatvorMzdyFirmu();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDHromRegListFOForm);
