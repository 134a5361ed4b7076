/*
 * Shows the advances in a grid and runs the administrator's correction of their drawn amounts. The
 * constructor describes the columns on top of the record's class description and registers the
 * correction under its function number. The correction takes its values from the parameter dialog,
 * checks its right to run through KontrolaOpravy, and then writes the history rows and the record
 * in one transaction. Each retrieve of the grid also decides anew whether records may be added or
 * deleted by hand.
 */
#include "accounting/documents/UCT_ZalohyPrehlad.h"

#include "accounting/documents/FNC_OpravSumaCerpForm.h"
#include "accounting/documents/UCT_ZalohyZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <optional>

namespace {

constexpr int nTriedaZaloh = 30;
const QString sUlozenie = QStringLiteral("Uloženie dokladu zálohy nebolo úspešné !");

} // namespace

TUCT_ZalohyPrehlad::TUCT_ZalohyPrehlad() {
  Vytvor(TUCT_ZalohyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 80)
             .Zoznam(QStringLiteral("prv_doklad_refer"), QStringLiteral("Doklad"), 100)
             .Zoznam(QStringLiteral("prv_riadok"), QStringLiteral("Riadok"), 50)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 160)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 100)
             .Zoznam(QStringLiteral("d_vystav"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 40)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 90)
             .Suma()
             .Zoznam(QStringLiteral("suma_cerp"), QStringLiteral("Čerpané"), 90)
             .Suma()
             .Zoznam(QStringLiteral("cerp_11"), QStringLiteral("Čerpanie 11"), 90)
             .Suma()
             .Zoznam(QStringLiteral("dan_doklad_refer"), QStringLiteral("Daňový doklad"), 100)
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
             .Zoznam(QStringLiteral("datum_kurzu"), QStringLiteral("Dátum kurzu"), 80)
             .Zoznam(QStringLiteral("kurz"), QStringLiteral("Kurz"), 70)
             .Zoznam(QStringLiteral("suma_cm"), QStringLiteral("Suma (mena)"), 90)
             .Suma()
             .Zoznam(QStringLiteral("suma_cerp_cm"), QStringLiteral("Čerpané (mena)"), 90)
             .Suma()
             .Zoznam(QStringLiteral("cerp_11_cm"), QStringLiteral("Čerpanie 11 (mena)"), 90)
             .Suma()
             .Zoznam(QStringLiteral("suma_dph"), QStringLiteral("DPH"), 90)
             .Suma()
             .Zoznam(QStringLiteral("suma_dph_cerp"), QStringLiteral("DPH čerpaná"), 90)
             .Suma());
  // The lambda keeps the bare this pointer, so the registered function must not outlive this
  // overview.
  RegisterFunkcia(nFunkciaOprava, [this] { FOpravaCerpaniaZalohy(); });
}

bool TUCT_ZalohyPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  // The two menu items are set whatever the outcome of the read; its result is only passed on to
  // the caller.
  const bool bOk = TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
  // Advances are typed and deleted by hand only as the first year's opening state.
  const bool bPocStav = JeRokPocStavu();
  mniNovy->setEnabled(bPocStav);
  mniVymaz->setEnabled(bPocStav);
  return bOk;
}

// Entries of zero or below are skipped, not taken as the answer: {0, -1, 12, 7} gives 12, and an
// empty list gives 0.
int TUCT_ZalohyPrehlad::PrvaOznacena(const QList<int>& aSubjekty) {
  for (int n : aSubjekty)
    if (n > 0)
      return n;
  return 0;
}

// The tests run from the cheapest to the one that needs the record's year, and the first that
// fails gives the only message. An EKolmar raised on the way is turned into a reported refusal, so
// callers need to look only at the result.
bool TUCT_ZalohyPrehlad::KontrolaOpravy(int nZaloha) {
  try {
    if (!JeAdministrator()) {
      SYS_Error->SetFail(QStringLiteral("Funkciu môže spustiť len administrátor !"));
      return false;
    }
    if (nZaloha < 1) {
      SYS_Error->SetFail(QStringLiteral("Nie je označený ani jeden záznam !"));
      return false;
    }
    // The error state may already be set by earlier work, so only a failure that appears during
    // the read of the year counts as a failure of that read.
    const bool bPredtym = SYS_Error->Failed();
    const int nRok = GetRokSubjektu(nZaloha);
    if (!bPredtym && SYS_Error->Failed())
      return false;
    if (nRok > 0 && SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), nRok) == QLatin1String("A")) {
      SYS_Error->SetFail(QStringLiteral("Rok %1 je uzavretý, oprava zálohy nie je povolená !").arg(nRok));
      return false;
    }
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

void TUCT_ZalohyPrehlad::FOpravaCerpaniaZalohy() {
  // The cast gives null both when there is no dialog and when it is of another type, so one test
  // covers the two cases.
  auto* pDialog = dynamic_cast<TFNC_OpravSumaCerpForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const int nZaloha = PrvaOznacena(aSubjekty);
  // Checked again where the work is done: a run from code has no dialog shown.
  if (!KontrolaOpravy(nZaloha))
    return;
  const auto param = [pDialog](const char* s) {
    return pDialog->tblParams.FieldByName(s).AsCurrency();
  };
  SYS_Error->SetInfo(QStringLiteral("Zahájenie opravy sumy čerpania zo zálohy ..."));
  const TSYS_WaitCursor cursor;
  // Throwing is how the body refuses: the exception leaves the transaction, which undoes the
  // history rows written so far, and comes back as false. The cause is passed on unchanged,
  // without a context around it.
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, [&] {
    const std::unique_ptr<TSYS_Zaznam> pZaloha = CreateTriedaZaznam(nTriedaZaloh);
    if (!pZaloha->FRetrieve(nZaloha))
      throw EKolmar(sUlozenie);
    pZaloha->Hlavicka.Edit();
    const Currency nNova = param("SUMA_CERP_NOVA");
    // The amounts that may change, with the labels their history rows get. For an advance in the
    // main currency the currency amount follows the new drawn sum, so entering 150.00 writes
    // 150.00 to both fields. The VAT is left alone unless the advance has a tax document.
    const struct {
      const char *sPole, *sPopis;
      std::optional<Currency> nNova; // none: stays
    } aZmeny[] = {
        {"SUMA_CERP", "Suma čerpania", nNova},
        {"SUMA_CERP_CM", "Suma čerpania v cudzej mene",
         pDialog->bCudzia ? param("SUMA_CERP_CM_NOVA") : nNova},
        {"SUMA_DPH_CERP", "Suma čerpania DPH",
         pDialog->bDanDoklad ? std::optional<Currency>(param("SUMA_DPH_CERP_NOVA")) : std::nullopt},
    };
    for (const auto& z : aZmeny) {
      if (!z.nNova)
        continue;
      // Old and new are compared as exact amounts before anything is written, so an unchanged
      // value leaves no history row. A change from 100 to 120.5 is recorded as "100.00" and
      // "120.50", with a dot whatever the locale.
      TSYS_Field& pole = pZaloha->Pole(z.sPole);
      const Currency nStara = pole.AsCurrency(); // an empty amount counts as 0
      if (nStara == *z.nNova)
        continue;
      SYS_ConnectionForm->RegisterHistory(nTriedaZaloh, nZaloha, QString::fromUtf8(z.sPopis), CurrToStrDot(nStara, 2),
                                          CurrToStrDot(*z.nNova, 2), QStringLiteral("U"));
      pole.SetAsCurrency(*z.nNova);
    }
    if (!pZaloha->FUpdate(true))
      throw EKolmar(sUlozenie);
  });
  if (bOk)
    SYS_Error->SetInfo(QStringLiteral("Oprava zálohy bola úspešne vykonaná !"));
  else
    SYS_Error->SetFail(QStringLiteral("Oprava zálohy nebola úspešná !"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_ZalohyPrehlad);
