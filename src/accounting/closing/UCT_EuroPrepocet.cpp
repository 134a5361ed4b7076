#include "accounting/closing/UCT_EuroPrepocet.h"

#include "accounting/closing/FNC_EuroPrepocetForm.h"
#include "accounting/closing/UCT_EuroBalik.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

constexpr int nZlozkaMsuc = 24;
constexpr int nTriedaMsuc = 25;
const QString sPredch = QString::number(TUCT_EuroPrepocet::nRokPrepoctu - 1);

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// A parameter accessor reports its failure instead of raising: the run stops there,
// with the run's summary after the accessor's own message (an empty cause).
void Over() {
  if (SYS_Error->Failed())
    throw EKolmar(QString());
}

} // namespace

void TUCT_EuroPrepocet::Kontroly() const {
  const QString sAktualna = SYS_Global->GetHlavnaMena();
  Over();
  // Another user converted the database since the dialog opened.
  if (sAktualna != sMena)
    throw EKolmar(QStringLiteral("Prepočet už bol vykonaný, funkciu spustil pravdepodobne iný užívateľ !"));
  if (sAktualna != QLatin1String("SKK"))
    throw EKolmar(QStringLiteral("Prepočet už bol vykonaný, aktuálna mena je %1 !").arg(sAktualna));
  if (SYS_Global->sRok.toInt() != nRokPrepoctu)
    throw EKolmar(QStringLiteral("Prepočet je možné vykonať len v roku %1 !").arg(nRokPrepoctu));
  const auto uzav = [](const char* sNazov) {
    const QString s = SYS_Global->GetUzavVar(QString::fromLatin1(sNazov), nRokPrepoctu - 1);
    Over();
    return s;
  };
  if ((SYS_Global->IsJU() || SYS_Global->IsPU()) && uzav("MAJETOK") != QLatin1String("A"))
    throw EKolmar(QStringLiteral("Predchádzajúci rok modulu MAJETOK nie je uzavretý !"));
  if (SYS_Global->IsSK() && uzav("SKLAD") != QLatin1String("3"))
    throw EKolmar(QStringLiteral("Predchádzajúci rok modulu SKLAD nie je uzavretý !"));
  if (SYS_Global->IsMZ() && uzav("MZDY") != QLatin1String("A"))
    throw EKolmar(QStringLiteral("Predchádzajúci rok modulu MZDY nie je uzavretý !"));
  if (uzav("UZAVRETY") != QLatin1String("A") || uzav("FAKTURY") != QLatin1String("N"))
    throw EKolmar(QStringLiteral("Ročná uzávierka predchádzajúceho roka nie je dokončená !"));
}

// 2008 back at closing step 7, so that the opening balances of 2009 can be edited
// and the closing finished again, and the opening of 2009 evened out by one row.
// The database keeps a closed year closed for the application role; the one
// opening the conversion needs is the database's own procedure, which runs with
// the owner's right and only while the database still keeps the koruna.
void TUCT_EuroPrepocet::Vyrovnanie() const {
  SYS_Global->SetGlobalVar(SYS_Global->sgUctovnyRok, sPredch);
  Over();
  Work().Exec(QStringLiteral("CALL ksz.uzavierky_pred_eurom()"));
  Currency nMD, nDal;
  if (GetPocStavUctov(SYS_Global->sRok, nMD, nDal))
    return;
  Over();
  const std::unique_ptr<TSYS_Zaznam> pRiadok = CreateTriedaZaznam(nTriedaMsuc);
  const bool bPlus = nMD > nDal;
  if (!pRiadok->FReset(nZlozkaMsuc))
    throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
  pRiadok->Pole("ucet").SetAsInteger(bPlus ? nUcetPlus : nUcetMinus);
  pRiadok->Pole(bPlus ? "dal_poc" : "md_poc").SetAsCurrency((nMD - nDal).Abs());
  if (!pRiadok->FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
}

bool TUCT_EuroPrepocet::Vykonaj(const QString& sBalik) {
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [](const QString& sCause) {
        if (!sCause.isEmpty())
          SYS_Error->SetFail(sCause);
        return QStringLiteral("Prepočet údajov na menu EURO nebol úspešný !");
      },
      [&] {
        TSYS_Teplomer teplomer(QStringLiteral("Prepočet údajov na menu EURO ..."));
        SYS_Error->SetInfo(QStringLiteral("Zahájenie prepočtu údajov na menu EURO ..."));
        const TUCT_EuroBalik balik(sBalik);
        // Every row the run changes, locked before it is read: other functions wait.
        if (!SYS_Global->LockUzavierky() || !SYS_Global->LockUzavierky(sPredch) || !SYS_Global->LockLokalParam())
          Over();
        Work().Exec(QStringLiteral("SELECT param_name FROM ksz.global_param FOR UPDATE"));
        Kontroly();
        for (int i = 1; i <= TUCT_EuroBalik::nSkriptov; ++i) {
          teplomer.Pozicia(int(RoundHalfUp(i * (100.0 / TUCT_EuroBalik::nSkriptov))));
          SYS_ConnectionForm->FRunScriptText(balik.Skript(i), Work());
        }
        if (SYS_Global->IsPU())
          Vyrovnanie();
        SYS_Global->SetGlobalVar(SYS_Global->sgHlavnaMena, QStringLiteral("EUR"));
        Over();
        SYS_Error->SetInfo(QStringLiteral("Prepočet údajov na menu EURO úspešne vykonaný !"));
      });
  if (bOk && SYS_Global->pMainNotify && SYS_ConnectionForm->TranCount() == 0)
    SYS_Global->pMainNotify->StavKlienta();
  return bOk;
}

void TUCT_EuroPrepocet::FPrepocetNaEuro(TFNC_ParamForm* pDialog) {
  auto* pEuro = dynamic_cast<TFNC_EuroPrepocetForm*>(pDialog);
  if (!pEuro) {
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
    return;
  }
  pEuro->bShowNoError = true;
  TUCT_EuroPrepocet(pEuro->tblParams.FieldByName(QStringLiteral("UCET_PLUS")).AsInteger(),
                    pEuro->tblParams.FieldByName(QStringLiteral("UCET_MINUS")).AsInteger(), pEuro->sMena)
      .Vykonaj(TUCT_EuroBalik::Subor());
}

namespace {

const bool bFunkcia = TSYS_PrehladGridForm::RegisterSpolocnaFunkcia(
    TUCT_EuroPrepocet::nFunkcia, [](TSYS_PrehladGridForm& p) { TUCT_EuroPrepocet::FPrepocetNaEuro(p.frmParam.get()); });

} // namespace
