/*
 * Corrects one leg of a travel order in a parameter dialog. FInit finds the order of the chosen
 * leg and copies the leg's date, times and amounts into tblParams, and the leave handlers
 * normalise the times and recompute the total. FBeforeOK checks departure and arrival times, and
 * Uloz loads the order again, writes the values to the leg and saves the whole order. The numbers
 * of the order and the leg and the cestovne amount, all kept by FInit, serve the later steps.
 */
#include "travel/FNC_CesOpravPrikazForm.h"

#include "travel/CES_PrikazZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
// The arrays are paired by index: a parameter name and the leg's column for it. The names cannot
// be derived from each other, as "Strata_sk" goes with "strata_suma". The loops in FInit and Uloz
// use the bounds 5 and 4, so a new entry needs both arrays of its pair and those bounds changed.
const char* const aCasy[] = {"Cas_o", "Cas_p", "Strata_cas", "Praca_zac", "Praca_kon"};
const char* const aStlpceCasov[] = {"cas_o", "cas_p", "strata_cas", "praca_zac", "praca_kon"};
const char* const aSumy[] = {"Stravne", "Noclazne", "Strata_sk", "Vedl_vyd"};
const char* const aStlpceSum[] = {"stravne", "noclazne", "strata_suma", "vedl_vyd"};

// The order of leg nPolozka loaded, on the leg; raises EKolmar.
std::unique_ptr<TSYS_Zaznam> NacitajPrikaz(int nPrikaz, int nPolozka) {
  // The cast below relies on the class number nTrieda creating a TCES_PrikazZaznam.
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TCES_PrikazZaznam::nTrieda);
  auto& z = static_cast<TCES_PrikazZaznam&>(*p);
  if (!z.FRetrieve(nPrikaz))
    throw EKolmar(QStringLiteral("Chyba pri načítaní príkazu !"));
  // Callers read and write the leg through PoleRiadku, so Polozka must stand on it when the record
  // is handed over.
  if (!z.Polozka.Locate(QStringLiteral("cislo_objektu"), nPolozka))
    throw EKolmar(QStringLiteral("Chyba pri vyhľadávaní položky príkazu !"));
  return p;
}
} // namespace

TFNC_CesOpravPrikazForm::TFNC_CesOpravPrikazForm() {
  setObjectName(QStringLiteral("FNC_CesOpravPrikazForm"));
  setWindowTitle(QStringLiteral("Oprava príkazu"));
  tblParams.AddField(QStringLiteral("Datum"), TFieldType::Date);
  for (const char* s : aCasy)
    tblParams.AddField(QString::fromLatin1(s), TFieldType::String, 4);
  for (const char* s : aSumy)
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00;-,0.00");
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pMiesta = new QFormLayout;
  for (auto [sNadpis, ppLabel] : {std::pair{"Miesto odchodu:", &lblMOdchod}, {"Miesto príchodu:", &lblMPrichod},
                                  {"Km:", &lblKM}, {"Upravené:", &lblUpravene}}) {
    *ppLabel = new QLabel(PanelClient);
    pMiesta->addRow(QString::fromUtf8(sNadpis), *ppLabel);
  }
  pKlient->addLayout(pMiesta);
  auto* pPolia = new QWidget(PanelClient);
  TSYS_FormLayout(pPolia, tblParams)
      .Row("Dátum:", Date(QStringLiteral("Datum")), "Strata času:", Edit(QStringLiteral("Strata_cas")).Dlzka(2))
      .Row("Čas odchodu:", Edit(QStringLiteral("Cas_o")).Dlzka(4).Do(DBCas_o), "Čas príchodu:",
           Edit(QStringLiteral("Cas_p")).Dlzka(4).Do(DBCas_p))
      .Row("Začiatok práce:", Edit(QStringLiteral("Praca_zac")).Dlzka(4), "Koniec práce:",
           Edit(QStringLiteral("Praca_kon")).Dlzka(4))
      .Row("Stravné:", Calc(QStringLiteral("Stravne")), "Nocľažné:", Calc(QStringLiteral("Noclazne")))
      .Row("Strata času (suma):", Calc(QStringLiteral("Strata_sk")), "Vedľajšie výdavky:", Calc(QStringLiteral("Vedl_vyd")));
  pKlient->addWidget(pPolia);
  // The lambda copies the pointer s, which stays valid after the loop because it points to a
  // string literal.
  for (const char* s : {"Cas_o", "Cas_p"})
    TSYS_FieldLink::OnLeave(tblParams, QString::fromLatin1(s), this, [this, s] { Cas_oExit(s); });
  for (const char* s : aSumy)
    TSYS_FieldLink::OnLeave(tblParams, QString::fromLatin1(s), this, [this] { NoclazneExit(); });
}

bool TFNC_CesOpravPrikazForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    // An empty selection gives 0 here.
    nPolozka = aSubjekty.value(0);
    // The left join keeps a leg that has no route, with blank places. If the leg itself is not
    // found, the order number becomes 0.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT p.cislo_subjektu, v.odchod, v.prichod FROM ksz.ces_cesty_polozka p LEFT JOIN "
                       "ksz.ces_vzdialenosti v ON v.cislo_subjektu = p.kod_cesty WHERE p.cislo_objektu = :polozka"),
        {{QStringLiteral("polozka"), nPolozka}});
    nPrikaz = r.RowCount() > 0 ? static_cast<int>(r.AsInteger(0, 0)) : 0;
    lblMOdchod->setText(r.RowCount() > 0 ? r.AsString(0, 1) : QString());
    lblMPrichod->setText(r.RowCount() > 0 ? r.AsString(0, 2) : QString());
    std::unique_ptr<TSYS_Zaznam> p = NacitajPrikaz(nPrikaz, nPolozka);
    auto& z = static_cast<TCES_PrikazZaznam&>(*p);
    tblParams.Edit();
    tblParams.FieldByName(QStringLiteral("Datum")).SetAsDate(z.PoleRiadku("datum").AsDate());
    for (int i = 0; i < 5; ++i)
      tblParams.FieldByName(QString::fromLatin1(aCasy[i])).SetAsString(z.PoleRiadku(aStlpceCasov[i]).AsString().trimmed());
    for (int i = 0; i < 4; ++i)
      tblParams.FieldByName(QString::fromLatin1(aSumy[i])).SetAsCurrency(z.PoleRiadku(aStlpceSum[i]).AsCurrency());
    lblUpravene->setText(FormatCurr(QStringLiteral(",0.00"), z.PoleRiadku("upravene").AsCurrency()));
    lblKM->setText(FormatCurr(QStringLiteral(",0.00"), z.PoleRiadku("km").AsCurrency()));
    // The dialog has no editor for cestovne, so it is remembered as the fixed part of the total.
    nCestovne = z.PoleRiadku("cestovne").AsCurrency();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri inicializácií okna, chybové hlásenie: \r\r") + e.Text());
    return false;
  }
  // Runs after nCestovne and the amounts are set, and replaces the stored figure in the label with
  // the computed total.
  NoclazneExit();
  return true;
}

void TFNC_CesOpravPrikazForm::Cas_oExit(const char* sPole) {
  TSYS_Field& f = tblParams.FieldByName(sPole);
  // An empty time is left empty for FBeforeOK to judge.
  if (!f.AsString().trimmed().isEmpty())
    f.SetAsString(TCES_PrikazZaznam::NormalizujCas(f.AsString()));
}

// Adds the four amounts to cestovne: 20.00 with 7.80, 30.00, 0 and 2.20 gives 60.00. Both nSpolu
// and nUpr take this sum, and Uloz writes them to the leg.
void TFNC_CesOpravPrikazForm::NoclazneExit() {
  Currency spolu = nCestovne;
  for (const char* s : aSumy)
    spolu += tblParams.FieldByName(s).AsCurrency();
  nSpolu = nUpr = spolu;
  lblUpravene->setText(FormatCurr(QStringLiteral(",0.00"), nUpr));
}

bool TFNC_CesOpravPrikazForm::FBeforeOK() {
  NoclazneExit();
  // The check goes on after a bad departure time, so both times are tested in one pass. When both
  // are wrong, the focus is requested last for the arrival.
  bool bOk = true;
  if (!TCES_PrikazZaznam::PlatnyCas(tblParams.FieldByName(QStringLiteral("Cas_o")).AsString())) {
    SYS_Error->SetFail(QStringLiteral("Čas odchodu: hodiny musia byť v intervale < 0-23 >,\rminúty < 0-59 > a čas nesmie "
                                      "byť rovný nule !"));
    VSetFocus(DBCas_o);
    bOk = false;
  }
  if (!TCES_PrikazZaznam::PlatnyCas(tblParams.FieldByName(QStringLiteral("Cas_p")).AsString())) {
    SYS_Error->SetFail(QStringLiteral("Čas príchodu: hodiny musia byť v intervale < 0-23 >,\rminúty < 0-59 > a čas "
                                      "nesmie byť rovný nule !"));
    VSetFocus(DBCas_p);
    bOk = false;
  }
  return bOk;
}

void TFNC_CesOpravPrikazForm::Uloz() {
  // Brings nSpolu and nUpr up to date with the parameters before they are written below.
  NoclazneExit();
  // The order is loaded anew instead of being kept since FInit, so fields that this dialog does
  // not write keep the values stored at the time of saving.
  std::unique_ptr<TSYS_Zaznam> p = NacitajPrikaz(nPrikaz, nPolozka);
  auto& z = static_cast<TCES_PrikazZaznam&>(*p);
  z.Polozka.Edit();
  z.PoleRiadku("datum").SetAsDate(tblParams.FieldByName(QStringLiteral("Datum")).AsDate());
  for (int i = 0; i < 5; ++i)
    z.PoleRiadku(aStlpceCasov[i]).SetAsString(tblParams.FieldByName(QString::fromLatin1(aCasy[i])).AsString());
  for (int i = 0; i < 4; ++i)
    z.PoleRiadku(aStlpceSum[i]).SetAsCurrency(tblParams.FieldByName(QString::fromLatin1(aSumy[i])).AsCurrency());
  z.PoleRiadku("spolu").SetAsCurrency(nSpolu);
  z.PoleRiadku("upravene").SetAsCurrency(nUpr);
  z.Polozka.Post();
  // The leg is posted before the cursor leaves it. The order's start date is then taken from the
  // first leg, which need not be the corrected one: after a correction of the second leg,
  // datum_zac still gets the date of the first.
  z.Polozka.First();
  z.Hlavicka.Edit();
  z.Pole("datum_zac").SetAsDate(z.PoleRiadku("datum").AsDate());
  // Uloz returns nothing, so a failed save is raised as EKolmar, like the failures of
  // NacitajPrikaz, and the caller has to handle it.
  if (!z.FUpdate(false))
    throw EKolmar(QStringLiteral("Chyba pri uložení položky príkazu !"));
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_CesOpravPrikazForm);
