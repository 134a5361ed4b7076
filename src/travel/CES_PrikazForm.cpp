/*
 * Edits a travel order: a header with a vehicle summary beside it, and the legs of the trip
 * entered one at a time. Choosing a route runs AfterCiselnik, which copies its places and
 * kilometres into the leg; ticking the finishing box finds or creates the route back to the
 * vehicle's station and sends it down the same path. The leave handlers hand times and amounts to
 * the record, which does the arithmetic. The flag bUkoncenieNastavuje is shared by these paths and
 * marks changes of the box made by code, so that they are not taken for a click. The summary is
 * read from the database, so it shows stored legs only.
 */
#include "travel/CES_PrikazForm.h"

#include "travel/CES_PrikazZaznam.h"
#include "travel/CES_VzdialZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {
constexpr int nZlozkaCiest = 404; // the routes' folder
// The place %1 takes the condition on the two places, bound as odchod and prichod. When several
// routes match, the lowest subject number wins. Callers read the number from column 0 and the
// kilometres from column 1.
const QString sOdkialKam = QStringLiteral(
    "SELECT v.cislo_subjektu, v.km FROM ksz.ces_vzdialenosti v WHERE %1 ORDER BY v.cislo_subjektu LIMIT 1");
} // namespace

TCES_PrikazForm::TCES_PrikazForm() : TSYS_DokladForm(nullptr, std::make_unique<TCES_PrikazZaznam>()) {
  setObjectName(QStringLiteral("CES_PrikazForm"));
  setWindowTitle(QStringLiteral("Cestovný príkaz"));

  auto* pRiadok = new QHBoxLayout;
  auto* pLavy = new QWidget(tsMain);
  TSYS_FormLayout(pLavy, Hlavicka, &ZaznamHlavicky)
      .Row("Číslo príkazu:", Edit("refer").Dlzka(30).ReadOnly().Do(DBRefer), "Dátum:", Date("datum_zac").ReadOnly())
      .Row("Účel cesty:", Lookup("ucel_cesty_refer").Do(DBUcel_cesty_refer), Lookup("ucel_cesty_nazov").ReadOnly())
      .Row("Text účelu:", Edit("ucet_text").Dlzka(150).Do(DBUcet_text))
      .Row("Miesto rokovania:", Edit("miesto_rok").Dlzka(100).Do(DBMiesto_rok));
  pRiadok->addWidget(pLavy, 1);

  auto* pSuhrn = new QGroupBox(QStringLiteral("Vozidlo"), tsMain);
  pSuhrn->setObjectName(QStringLiteral("pnlSuhrn"));
  auto* pMriezka = new QGridLayout(pSuhrn);
  // Each entry pairs a caption with the address of the label member, so the loop both creates the
  // label and stores it for ZobrazSuhrn. The order of the entries decides their place in the grid.
  const std::pair<const char*, QLabel**> aRiadky[] = {
      {"Spotreba na 100 km:", &lblSpotreba},       {"Cena 1 litra paliva:", &lblCena},
      {"Sadzba na 1 km jazdy:", &lblSadzba},       {"Stanovište vozidla:", &lblStanoviste},
      {"Najazdené km celkom:", &lblNajazdene},     {"Cestovné celkom:", &lblCestovne},
      {"Najazdené km v mesiaci:", &lblNajazdeneMes}, {"Cestovné v mesiaci:", &lblCestovneMes}};
  int i = 0;
  for (const auto& [sNadpis, ppLabel] : aRiadky) {
    // Two caption and value pairs share a grid row. For i = 3 the caption goes to row 1, column 2
    // and the value to row 1, column 3.
    pMriezka->addWidget(new QLabel(QString::fromUtf8(sNadpis), pSuhrn), i / 2, (i % 2) * 2);
    *ppLabel = new QLabel(pSuhrn);
    (*ppLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*ppLabel)->setMinimumWidth(90);
    pMriezka->addWidget(*ppLabel, i / 2, (i % 2) * 2 + 1);
    ++i;
  }
  pRiadok->addWidget(pSuhrn);
  // Index 0 puts the header and the summary above whatever tsMain already holds.
  if (auto* pBox = qobject_cast<QBoxLayout*>(tsMain->layout()))
    pBox->insertLayout(0, pRiadok);
  else
    (new QVBoxLayout(tsMain))->addLayout(pRiadok);

  QWidget* pStravne = nullptr;
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Kód cesty:", Lookup("kod_cesty_refer").Do(DBKod_cesty_refer), "Odkiaľ:", Edit("odchod").ReadOnly(),
           "Kam:", Edit("prichod").ReadOnly())
      .Row("Dátum:", Date("datum").Do(DBDatum), "Čas odchodu:", Edit("cas_o").Dlzka(4).Do(DBCas_o), "Čas príchodu:",
           Edit("cas_p").Dlzka(4).Do(DBCas_p))
      .Row("Začiatok práce:", Edit("praca_zac").Dlzka(4).Do(DBPraca_zac), "Koniec práce:",
           Edit("praca_kon").Dlzka(4).Do(DBPraca_kon), "Strata času:", Edit("strata_cas").Dlzka(2).Do(DBStrata_cas))
      .Row("Km:", Calc("km").Do(DBKm), "Nocľažné:", Calc("noclazne").Do(DBNoclazne), "Strata času (suma):",
           Calc("strata_suma").Do(DBStrata_suma))
      .Row("Vedľajšie výdavky:", Calc("vedl_vyd").Do(DBVedl_vyd), "Cestovné:", Calc("cestovne").ReadOnly(),
           "Stravné:", Calc("stravne").ReadOnly().Do(pStravne))
      .Row("Spolu:", Calc("spolu").ReadOnly(), "Upravené:", Calc("upravene").ReadOnly());
  chkUkoncenie = new QCheckBox(QStringLiteral("Ukončenie pracovnej cesty"), ScrollBoxR->widget());
  chkUkoncenie->setObjectName(QStringLiteral("chkUkoncenie"));
  if (auto* pBox = qobject_cast<QBoxLayout*>(ScrollBoxR->widget()->layout()))
    pBox->insertWidget(0, chkUkoncenie);
  // The toggled signal also fires when code calls setChecked, so the flag has to be set around
  // changes that must not start or undo the finishing of the trip.
  connect(chkUkoncenie, &QCheckBox::toggled, this, [this] {
    if (!bUkoncenieNastavuje)
      chkUkoncenieClick();
  });

  // Field names are plain ASCII, while the captions carry Slovak letters and are therefore
  // converted from UTF-8.
  for (const auto& [sPole, sNadpis, nSirka] :
       {std::tuple{"riadok", "R.", 30}, {"datum", "Dátum", 80}, {"odchod", "Miesto odchodu", 150},
        {"prichod", "Miesto príchodu", 150}, {"cas_o", "Čas o.", 50}, {"cas_p", "Čas p.", 50},
        {"praca_zac", "Zač. p.", 50}, {"praca_kon", "Kon. p.", 50}, {"km", "Km", 60}, {"cestovne", "Cestovné", 80},
        {"spolu", "Spolu", 80}})
    RDevGrid->AddColumn(QString::fromLatin1(sPole), QString::fromUtf8(sNadpis), nSirka);

  // The four times share one handler, since the record normalises them together.
  for (const char* s : {"cas_o", "cas_p", "praca_zac", "praca_kon"})
    TSYS_FieldLink::OnLeave(Polozka, QString::fromLatin1(s), this, [this] { DBCas_oExit(); });
  // Leaving any of these amounts recalculates the travel costs of the leg.
  for (const char* s : {"strata_cas", "noclazne", "strata_suma", "vedl_vyd"})
    TSYS_FieldLink::OnLeave(Polozka, QString::fromLatin1(s), this, [this] { DBStrata_casExit(); });
  TSYS_FieldLink::OnLeave(Polozka, QStringLiteral("datum"), this, [this] { DBDatumExit(); });
  // Runs once the editors, columns and leave handlers exist, so whatever it sets up finds the form
  // complete.
  FormCreate();
  DBNoclazne->setEnabled(false);
}

// The cast holds because the constructor gives the base form a TCES_PrikazZaznam as its record.
TCES_PrikazZaznam& TCES_PrikazForm::Prikaz() { return static_cast<TCES_PrikazZaznam&>(Doklad()); }

bool TCES_PrikazForm::VkladaRiadok() const { return Polozka.Active() && Polozka.State() == TDataSetState::Insert; }

// ---- header

bool TCES_PrikazForm::FAfterRetrieve() {
  ZobrazSuhrn();
  return true;
}

void TCES_PrikazForm::VFocus() { VSetFocus(DBUcel_cesty_refer); }

bool TCES_PrikazForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  // A leg has to start where the last stored leg ended, or at the vehicle's station when there is
  // none. The filter offers only routes departing from that place, ignoring case and trailing
  // spaces, so "Nitra " also finds "nitra".
  if (sField == QLatin1String("kod_cesty")) {
    QString sMiesto = Prikaz().Ulozene().sPoslednePrichodMiesto;
    if (sMiesto.isEmpty())
      sMiesto = Prikaz().sStanoviste;
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ces_vzdialenosti cv WHERE cv.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND lower(rtrim(cv.odchod)) = lower(rtrim(:ces_miesto)))"),
                      {{QStringLiteral("ces_miesto"), sMiesto}});
  }
  return true;
}

void TCES_PrikazForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  if (sField == QLatin1String("ucel_cesty")) {
    // The purpose's full name replaces the text only for a real choice and while the header is
    // being edited; emptying the code leaves the text as it was.
    if (nCS > 0 && Hlavicka.State() != TDataSetState::Browse)
      Hlavicka.FieldByName(QStringLiteral("ucet_text")).SetAsString(GetTriedaVarS(402, nCS, QStringLiteral("plny_nazov")));
    return;
  }
  if (sField != QLatin1String("kod_cesty") || !Polozka.Active() || Polozka.State() == TDataSetState::Browse)
    return;
  // Zero or a negative number means no route: both places are emptied and the kilometres set to
  // zero, so no data of the former route stay in the leg.
  const int n = nCS > 0 ? nCS : 0;
  Polozka.FieldByName(QStringLiteral("odchod")).SetAsString(n ? GetTriedaVarS(400, n, QStringLiteral("odchod")) : QString());
  Polozka.FieldByName(QStringLiteral("prichod")).SetAsString(n ? GetTriedaVarS(400, n, QStringLiteral("prichod")) : QString());
  Polozka.FieldByName(QStringLiteral("km")).SetAsCurrency(n ? GetTriedaVarN(400, n, QStringLiteral("km")) : Currency());
  VSetFocus(DBDatum);
  // Brings the box in line with the route just set. If that ticks it after a choice by hand, the
  // toggled signal goes on to chkUkoncenieClick; when the call comes from there, the flag is set
  // and the signal is ignored.
  chkUkoncenie->setChecked(Prikaz().Ukoncuje());
}

// ---- finishing the trip

void TCES_PrikazForm::NastavCestu(int nCesta) {
  // Filling the lookup is followed by the same step as a choice from the catalogue, so places and
  // kilometres follow the code. Zero clears all of them.
  FillLookup(&Polozka, QStringLiteral("kod_cesty"), nCesta);
  AfterCiselnik(QStringLiteral("kod_cesty"), nCesta);
}

// Returns the subject number of the route between the two places, creating the route if the user
// agrees. Zero means that the user declined or cancelled; a failed save raises EKolmar.
int TCES_PrikazForm::CestaSpat(const QString& sOdkial, const QString& sKam) {
  TSYS_Connection& c = *Polozka.Connection();
  const TSYS_Params miesta{{QStringLiteral("odchod"), sOdkial}, {QStringLiteral("prichod"), sKam}};
  const TSYS_Result r = c.Exec(sOdkialKam.arg(TCES_VzdialZaznam::sMedzi), miesta);
  if (r.RowCount() > 0)
    return static_cast<int>(r.AsInteger(0, 0));
  const QString sCesta = QStringLiteral("\"") + sOdkial + QStringLiteral("\" -> \"") + sKam + QStringLiteral("\"");
  if (SYS_Prompter().Question(QStringLiteral("Cesta ") + sCesta + QStringLiteral(" neexistuje! Vytvorit?")) != TAnswer::Yes)
    return 0;
  // The kilometres of the way the other direction, else as the user gives them.
  const TSYS_Result o = c.Exec(sOdkialKam.arg(TCES_VzdialZaznam::sMedzi),
                               {{QStringLiteral("odchod"), sKam}, {QStringLiteral("prichod"), sOdkial}});
  // If the opposite route is stored with 120 km, the new one takes 120 without asking.
  Currency km = o.RowCount() > 0 ? o.AsCurrency(0, 1) : Currency();
  // Asks until the distance is above zero. Unreadable text counts as zero, so it brings the
  // question back, as does confirming the offered "0".
  while (km <= Currency(0)) {
    const std::optional<QString> s = SYS_Prompter().InputText(
        QStringLiteral("Zadajte vzdialenosť"), QStringLiteral("Vzdialenosť cesty ") + sCesta + QLatin1Char(':'),
        QStringLiteral("0"));
    if (!s)
      return 0; // cancelled: the finishing ends as with No
    km = StrToCurrDef(*s, Currency());
  }
  std::unique_ptr<TSYS_Zaznam> pCesta = CreateTriedaZaznam(400);
  if (!pCesta->FReset(nZlozkaCiest))
    throw EKolmar(QStringLiteral("Chyba pri uložení spätnej cesty !"));
  pCesta->Pole("odchod").SetAsString(sOdkial);
  pCesta->Pole("prichod").SetAsString(sKam);
  pCesta->Pole("km").SetAsCurrency(km);
  if (!pCesta->FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení spätnej cesty !"));
  return pCesta->nCislo_subjektu;
}

// Finishes the trip or takes the finishing back, depending on the new state of the box. It acts
// only on a leg being inserted; for stored legs the box is just a display.
void TCES_PrikazForm::chkUkoncenieClick() {
  if (!VkladaRiadok())
    return;
  if (!chkUkoncenie->isChecked()) {
    EnableCiselnik(DBKod_cesty_refer);
    for (TSYS_DBEdit* p : {DBPraca_zac, DBPraca_kon})
      p->setEnabled(true);
    // AfterCiselnik moves the focus to the date, so the focus on the route is set after this call.
    NastavCestu(0);
    VSetFocus(DBKod_cesty_refer);
    return;
  }
  // Stays 0 after a refusal, a cancelled distance or a reported error, so all three end in the
  // same branch below.
  int nCesta = 0;
  try {
    nCesta = CestaSpat(Prikaz().Ulozene().sPoslednePrichodMiesto, Prikaz().sStanoviste);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri ukončení cesty !"), e.Text()));
  }
  if (nCesta <= 0) {
    // The flag is not set here on purpose of the flow: the signal runs this method again with the
    // box clear, and that pass reopens the route lookup and empties the leg's route.
    chkUkoncenie->setChecked(false);
    return;
  }
  DisableCiselnik(DBKod_cesty_refer);
  // The leg home carries no working hours, so values already typed are cleared before their
  // editors are closed.
  for (const char* s : {"praca_zac", "praca_kon"})
    Polozka.FieldByName(s).Clear();
  for (TSYS_DBEdit* p : {DBPraca_zac, DBPraca_kon})
    p->setEnabled(false);
  // NastavCestu sets the box again through AfterCiselnik. Without the flag, a change there would
  // start this method a second time in the middle of the finishing. The former value is put back
  // rather than false, so nested use keeps the outer setting.
  const bool bPred = std::exchange(bUkoncenieNastavuje, true);
  NastavCestu(nCesta);
  bUkoncenieNastavuje = bPred;
  VSetFocus(DBDatum);
}

// ---- the leg's editors

void TCES_PrikazForm::DBDatumExit() {
  if (!Polozka.Active() || Polozka.State() == TDataSetState::Browse)
    return;
  const QDate dPosledny = Prikaz().Ulozene().dPosledny;
  // An overnight allowance needs a night since the last stored leg: after a leg on 3 May it opens
  // for 4 May and stays closed for another leg on 3 May. Without a stored leg the editor keeps its
  // present state.
  if (dPosledny.isValid())
    DBNoclazne->setEnabled(dPosledny < Polozka.FieldByName(QStringLiteral("datum")).AsDate());
}

void TCES_PrikazForm::DBCas_oExit() {
  if (Polozka.Active() && Polozka.State() != TDataSetState::Browse)
    Prikaz().NormalizujCasy();
}

void TCES_PrikazForm::DBStrata_casExit() {
  if (Polozka.Active() && Polozka.State() != TDataSetState::Browse)
    Prikaz().VypocetCestovneho();
}

// Switches the leg's editors between entering a new leg ("I") and merely showing one, which is
// what every other mode does here.
bool TCES_PrikazForm::FRezimPolozka(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  const QList<QWidget*> aEditory{DBDatum,      DBCas_o,    DBCas_p,       DBPraca_zac, DBPraca_kon,
                                 DBStrata_cas, DBNoclazne, DBStrata_suma, DBVedl_vyd};
  // The box is only being set to match the row. Without the flag, clearing it for a new leg could
  // pass for the user's untick and reset the route.
  const bool bPred = std::exchange(bUkoncenieNastavuje, true);
  if (bNovy) {
    // Finishing needs a place to return from, so the box is offered only after a leg with an
    // arrival place has been stored.
    chkUkoncenie->setEnabled(!Prikaz().Ulozene().sPoslednePrichodMiesto.isEmpty());
    chkUkoncenie->setChecked(false);
    EnableCiselnik(DBKod_cesty_refer);
    for (QWidget* p : aEditory)
      p->setEnabled(true);
    VSetFocus(DBKod_cesty_refer);
  } else {
    // The tests run from left to right, so Ukoncuje is asked only when there is a row to judge.
    chkUkoncenie->setChecked(Polozka.Active() && !Polozka.IsEmpty() && Prikaz().Ukoncuje());
    chkUkoncenie->setEnabled(false);
    DisableCiselnik(DBKod_cesty_refer);
    for (QWidget* p : aEditory)
      p->setEnabled(false);
    // Leaving insert mode may mean that a leg has just been stored, so the totals are read again.
    ZobrazSuhrn();
  }
  bUkoncenieNastavuje = bPred;
  return true;
}

bool TCES_PrikazForm::FAfterDeletePolozka() {
  VSetFocus(DBUcet_text);
  return true;
}

// The totals come from stored legs, so they are refreshed here and not in FAfterDeletePolozka,
// which only moves the focus.
bool TCES_PrikazForm::FAfterDeletePolozkaUpdate() {
  ZobrazSuhrn();
  return true;
}

void TCES_PrikazForm::VFocusPolozka() { VSetFocus(DBKod_cesty_refer); }

// ---- the panel

void TCES_PrikazForm::ZobrazSuhrn() {
  try {
    // Without a valid header date the month is passed as 0, which matches no leg: the monthly
    // totals become zero while the yearly ones still show.
    const QDate dZac = Hlavicka.Active() ? Hlavicka.FieldByName(QStringLiteral("datum_zac")).AsDate() : QDate();
    const int nRok = SYS_Global->sRok.toInt();
    // The legs of all vehicles in the folder are summed, but the consumption, prices and station
    // come from the vehicle with the lowest number. The year is a half-open range: for 2024 it
    // runs from 1 January 2024 up to, but not including, 1 January 2025.
    const TSYS_Result r = Hlavicka.Connection()->Exec(
        QStringLiteral(
            "WITH n AS (SELECT p.km, p.upravene, p.datum FROM ksz.ces_cesty_polozka p JOIN ksz.ces_cesty_hlavicka h "
            "ON h.cislo_subjektu = p.cislo_subjektu JOIN ksz.ces_vozidlo v ON v.cislo_subjektu = h.vozidlo "
            "WHERE v.zlozka_ces = :zlozka AND p.datum >= make_date(:rok, 1, 1) AND p.datum < make_date(:rok + 1, 1, 1)) "
            "SELECT v.spotreba, v.cena, v.cena_km, v.odchod, (SELECT coalesce(sum(km), 0) FROM n), "
            "(SELECT coalesce(sum(upravene), 0) FROM n), "
            "(SELECT coalesce(sum(km), 0) FROM n WHERE extract(month FROM datum) = :mesiac), "
            "(SELECT coalesce(sum(upravene), 0) FROM n WHERE extract(month FROM datum) = :mesiac) "
            "FROM ksz.ces_vozidlo v WHERE v.zlozka_ces = :zlozka ORDER BY v.cislo_subjektu LIMIT 1"),
        {{QStringLiteral("zlozka"), nCislo_zlozky},
         {QStringLiteral("rok"), nRok},
         {QStringLiteral("mesiac"), dZac.isValid() ? dZac.month() : 0}});
    // With no vehicle in the folder the labels keep what they showed before.
    if (r.RowCount() == 0)
      return;
    // Columns are read by position, so the SELECT and these lines must change together: 0 to 3
    // describe the vehicle, 4 and 5 are the year's totals, 6 and 7 the month's.
    lblSpotreba->setText(FormatCurr(QStringLiteral("0.00"), r.AsCurrency(0, 0)) + QStringLiteral(" litrov"));
    lblCena->setText(FormatCurr(QStringLiteral("0.000"), r.AsCurrency(0, 1)));
    lblSadzba->setText(FormatCurr(QStringLiteral("0.0000"), r.AsCurrency(0, 2)));
    lblStanoviste->setText(r.AsString(0, 3).trimmed());
    lblNajazdene->setText(FormatCurr(QStringLiteral(",0.0"), r.AsCurrency(0, 4)));
    lblCestovne->setText(FormatCurr(QStringLiteral(",0.00"), r.AsCurrency(0, 5)));
    lblNajazdeneMes->setText(FormatCurr(QStringLiteral(",0.0"), r.AsCurrency(0, 6)));
    lblCestovneMes->setText(FormatCurr(QStringLiteral(",0.00"), r.AsCurrency(0, 7)));
  } catch (const EKolmar& e) {
    // The error is reported and goes no further, so a failed summary does not stop the loading or
    // the deletion that asked for it.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri výpočte cestovného !"), e.Text()));
  }
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCES_PrikazForm);
