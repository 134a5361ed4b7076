/*
 * Runs the closing of the working year, either one step at a time or as an interim closing in one
 * go. Both ways work in a single transaction that first takes the locks, then checks the stored
 * state and only then changes data, so a decision never rests on values read before the locks. The
 * annual closing keeps its progress in KROK and moves it in the same transaction as the step's
 * work; the interim closing reads KROK but leaves it alone. The registrations near the end connect
 * both to the shared function table.
 */
#include "accounting/closing/UCT_RocnaUzavierka.h"

#include "accounting/closing/FNC_UzavRokForm.h"
#include "accounting/closing/UCT_OtvorenieHlavnejKnihy.h"
#include "accounting/closing/UCT_UzavierkaPrevody.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <memory>
#include <optional>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

const QString sTlac = QStringLiteral("Treba vytlačiť hlavnú knihu, prípadne aj súvahu a potom spustiť ďalší krok uzávierky.");

// The records through which the transfers and the opening save new accounts and rows.
class TZaznamy {
public:
  // prevody works on the two records made just before it, which is why the class cannot be copied.
  TZaznamy() : pRozvrh(CreateTriedaZaznam(16)), pMsuc(CreateTriedaZaznam(25)), prevody(*pRozvrh, *pMsuc) {}
  TZaznamy(const TZaznamy&) = delete;
  TZaznamy& operator=(const TZaznamy&) = delete;
  TUCT_UzavierkaPrevody& Prevody() { return prevody; }

private:
  std::unique_ptr<TSYS_Zaznam> pRozvrh, pMsuc;
  // Must stay declared after the records: members are built in this order and destroyed in
  // reverse, so prevody never outlives what it refers to.
  TUCT_UzavierkaPrevody prevody;
};

// The year's closing row and parameters locked for update before they are read
// (every save reads them shared and waits), and the year's closing job, so that a
// second closing run waits for this one and then finds the step done.
void Zamky(int nRok) {
  // The key joins job and year: job 2 and year 2024 would give 22024. Keys of different jobs stay
  // apart while the year has at most four digits.
  Work().AdvisoryLock(TLockKind::YearJob, TUCT_RocnaUzavierka::nJobUzavierka * 10000 + nRok);
  if (!SYS_Global->LockUzavierky(QString::number(nRok)) || !SYS_Global->LockLokalParam(QString::number(nRok)))
    throw EAbort();
}

bool JeOtvoreny(int nRok) {
  return Work().Value(QStringLiteral("SELECT count(*) FROM ksz.uzavierky WHERE rok = :rok"), {{QStringLiteral("rok"), nRok}})
             .toInt() > 0;
}

// Must follow Zamky, as it repeats against the locked state what the window checked when it
// opened. A step done by another user in the meantime shows up as a different KROK.
void Kontroly(int nRok, int nKrok) {
  if (SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok).toInt() != nKrok)
    throw EKolmar(QStringLiteral("Krok už bol vykonaný, funkciu spustil pravdepodobne iný užívateľ !"));
  if (!JeOtvoreny(nRok + 1))
    throw EKolmar(QStringLiteral("Pred vykonaním ročnej uzávierky treba otvoriť nový rok !"));
  const QString sObdobie = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie, QString::number(nRok)).trimmed();
  // An empty period passes, and so do the two values named here; any other, such as "012", stops
  // the closing.
  if (!sObdobie.isEmpty() && sObdobie != QLatin1String("013") && sObdobie != QLatin1String("500"))
    throw EKolmar(QStringLiteral("Pred ročnou uzávierkou treba uzavrieť posledné daňové obdobie aktuálneho roka !"));
  if (!TUCT_RocnaUzavierka::PredchadzajuciUzavrety(nRok))
    throw EKolmar(TUCT_RocnaUzavierka::sPredchadzajuciNeuzavrety);
  // Catches a parameter read that reported its failure without raising.
  if (SYS_Error->Failed())
    throw EAbort();
}

// Step 2: false (and the one message) while a journal line of the year is not
// taken over.
bool UzavierkaDennika(int nRok) {
  const qint64 nNeprevzate =
      Work().Value(QStringLiteral("SELECT count(*) FROM ksz.dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = "
                                  "d.cislo_subjektu WHERE d.prevzaty = 'N' AND s.rok = :rok"),
                   {{QStringLiteral("rok"), nRok}})
          .toLongLong();
  // One line not taken over is enough to refuse, before anything has been deleted.
  if (nNeprevzate >= 1) {
    SYS_Error->SetFail(QStringLiteral("Denník obsahuje neprevzaté pohyby, ročná uzávierka bola prerušená !"));
    return false;
  }
  // Reached only with a count of zero; it clears the following year, which step 6 later opens.
  TUCT_OtvorenieHlavnejKnihy::FPripravaHlavnejKnihy();
  return true;
}

// The last step. The opening balances of the following year must be equal on both sides before any
// parameter changes; otherwise the message shows both sums and the step stays due.
void PovolenieUctovania(int nRok) {
  Currency nMD, nDal;
  const bool bVyvazena = GetPocStavUctov(QString::number(nRok + 1), nMD, nDal);
  if (SYS_Error->Failed())
    throw EAbort();
  if (!bVyvazena)
    throw EKolmar(QStringLiteral("Počiatočný stav nasledujúceho roka: \r\rMD k 1.1.  : ") +
                  FormatCurr(QStringLiteral("#,##0.00"), nMD) + QStringLiteral("\rDAL k 1.1. : ") +
                  FormatCurr(QStringLiteral("#,##0.00"), nDal) +
                  QStringLiteral("\r\rHlavná kniha nie je vyvážená, nie je možné vykonať tento krok !"));
  const QString sRok = QString::number(nRok);
  SYS_Global->SetGlobalVar(SYS_Global->sgUctovnyRok, QString::number(nRok + 1));
  // UZAVRETY "A" together with FAKTURY "N" is the pair that PredchadzajuciUzavrety looks for, so
  // this is what lets the following year be closed in its turn.
  SYS_Global->SetUzavVar(QStringLiteral("UZAVRETY"), QStringLiteral("A"), sRok);
  SYS_Global->SetUzavVar(QStringLiteral("FAKTURY"), QStringLiteral("N"), sRok);
  // 99 lies above the seven steps, so the window, Krok and PriebeznaNepovolena each take the year
  // as closed.
  SYS_Global->SetUzavVar(QStringLiteral("KROK"), QStringLiteral("99"), sRok);
  SYS_Error->SetInfo(QStringLiteral("Ročná uzávierka roka ") + sRok + QStringLiteral(" úspešne vykonaná !"));
}

// Step nKrok of year nRok; false when step 2 refused. The records are made only for
// the steps that save through them, after the checks.
bool Krok(int nRok, int nKrok) {
  std::optional<TZaznamy> zaznamy;
  if (nKrok >= 3 && nKrok <= 6)
    zaznamy.emplace();
  const QString sKrok = QString::number(nKrok);
  switch (nKrok) {
  // Nothing to do in the database: the window offered the backup before OK went on, and only KROK
  // moves to 2.
  case 1:
    break;
  case 2:
    if (!UzavierkaDennika(nRok))
      return false;
    break;
  case 3:
    zaznamy->Prevody().FUzavierkaSuvahovychUctov();
    break;
  case 4:
    zaznamy->Prevody().FUzavierkaNakladovVynosov();
    break;
  case 5:
    zaznamy->Prevody().FUzavierka710Na702();
    break;
  case 6:
    TUCT_OtvorenieHlavnejKnihy::FOtvorenieHlavnejKnihy(zaznamy->Prevody());
    break;
  case 7:
    PovolenieUctovania(nRok);
    // Returns at once, because the common ending below would overwrite the 99 in KROK with 8.
    return true;
  default:
    throw EKolmar(QStringLiteral("Rok je uzavretý, vykonanie ročnej uzávierky nie je povolené !"));
  }
  // After step 3 the stored value is 4. A rollback takes this back with the step's work, so a
  // failed step stays due.
  SYS_Global->SetUzavVar(QStringLiteral("KROK"), QString::number(nKrok + 1), QString::number(nRok));
  if (nKrok == 6)
    SYS_Error->SetInfo(QStringLiteral("Treba prepnúť do ďalšieho roka a vytlačiť hlavnú knihu, prípadne súvahu."));
  else if (nKrok >= 2)
    SYS_Error->SetInfo(sTlac);
  SYS_Error->SetInfo(sKrok + QStringLiteral(". krok ročnej uzávierky úspešne vykonaný !"));
  return true;
}

// Builds the failure text for RunInTransaction: the cause is reported as a message of its own and
// the summary is returned. The summary is captured by value, since the function is called after
// Suhrn has returned.
TSYS_ConnectionForm::TFailText Suhrn(const QString& sSuhrn) {
  return [sSuhrn](const QString& sCause) {
    SYS_Error->SetFail(sCause);
    return sSuhrn;
  };
}

} // namespace

const QString TUCT_RocnaUzavierka::sPredchadzajuciNeuzavrety =
    QStringLiteral("Ročná uzávierka predchádzajúceho roka nie je dokončená !");

// Both marks are needed: a year with UZAVRETY "A" but FAKTURY other than "N" still counts as
// unfinished. For 2024 the marks of 2023 are read.
bool TUCT_RocnaUzavierka::PredchadzajuciUzavrety(int nRok) {
  return SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), nRok - 1) == QLatin1String("A") &&
         SYS_Global->GetUzavVar(QStringLiteral("FAKTURY"), nRok - 1) == QLatin1String("N");
}

// An empty result means the interim closing may run, which holds for KROK 1 and below. From 2 to 7
// the annual closing is under way, and above 7 the year is closed.
QString TUCT_RocnaUzavierka::PriebeznaNepovolena(int nKrok) {
  if (nKrok > 7)
    return QStringLiteral("Aktuálny rok je uzavretý, spustenie priebežnej uzávierky nie je povolené !");
  if (nKrok >= 2)
    return QStringLiteral("Prebieha uzávierka aktuálneho roka (krok %1), spustenie priebežnej uzávierky nie je povolené !")
        .arg(nKrok);
  return {};
}

// The window is required because it carries the step the user confirmed; a null pointer fails the
// cast and is refused as well.
void TUCT_RocnaUzavierka::SpustiRocnuUzavierku(TFNC_ParamForm* pOkno) {
  auto* pUzav = dynamic_cast<TFNC_UzavRokForm*>(pOkno);
  if (!pUzav)
    throw EKolmar(QStringLiteral("Ročná uzávierka sa spúšťa len z okna ročnej uzávierky !"));
  pUzav->bShowNoError = true;
  FRocnaUzavierka(pUzav->nKrok);
}

void TUCT_RocnaUzavierka::SpustiPriebeznuUzavierku(TFNC_ParamForm* pOkno) {
  // Here the window supplies no data, so the interim closing also runs without one.
  if (pOkno)
    pOkno->bShowNoError = true;
  FPriebeznaUzavierka();
}

namespace {

// Evaluated when the program's static objects are initialised; the second function is registered
// only if the first registration returned true.
const bool bFunkcie =
    TSYS_PrehladGridForm::RegisterSpolocnaFunkcia(
        TUCT_RocnaUzavierka::nFunkciaRocna,
        [](TSYS_PrehladGridForm& p) { TUCT_RocnaUzavierka::SpustiRocnuUzavierku(p.frmParam.get()); }) &&
    TSYS_PrehladGridForm::RegisterSpolocnaFunkcia(
        TUCT_RocnaUzavierka::nFunkciaPriebezna,
        [](TSYS_PrehladGridForm& p) { TUCT_RocnaUzavierka::SpustiPriebeznuUzavierku(p.frmParam.get()); });

} // namespace

// nKrok is the step the user saw, not one read here, so that Kontroly can compare the two. The
// main window is told to reset its year only after step 7, and not when this call ran inside an
// outer transaction that could still be rolled back.
bool TUCT_RocnaUzavierka::FRocnaUzavierka(int nKrok) {
  const int nRok = SYS_Global->sRok.toInt();
  const QString sRok = QString::number(nRok);
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      Suhrn(QStringLiteral("Ročná uzávierka roka ") + sRok + QStringLiteral(" nebola úspešná !")), [&] {
        SYS_Error->SetInfo(QStringLiteral("Zahájenie ") + QString::number(nKrok) +
                           QStringLiteral(". kroku ročnej uzávierky roka ") + sRok + QStringLiteral(" ..."));
        Zamky(nRok);
        Kontroly(nRok, nKrok);
        Krok(nRok, nKrok);
      });
  // The main window learns of the new year only once it is committed.
  if (bOk && nKrok == 7 && SYS_Global->pMainNotify && SYS_ConnectionForm->TranCount() == 0)
    SYS_Global->pMainNotify->ResetRok();
  return bOk;
}

// Does the work of steps 2 to 6 in one transaction, but without the test for journal lines not
// taken over and without touching KROK. A failure in a later part therefore also undoes the
// earlier ones, and the annual closing continues from the step it was at.
bool TUCT_RocnaUzavierka::FPriebeznaUzavierka() {
  const int nRok = SYS_Global->sRok.toInt();
  const QString sRok = QString::number(nRok);
  return SYS_ConnectionForm->RunInTransaction(
      Suhrn(QStringLiteral("Priebežná ročná uzávierka roka ") + sRok + QStringLiteral(" nebola úspešná !")), [&] {
        SYS_Error->SetInfo(QStringLiteral("Zahájenie priebežnej uzávierky roka ") + sRok + QStringLiteral(" ..."));
        Zamky(nRok);
        if (!JeOtvoreny(nRok + 1))
          throw EKolmar(QStringLiteral("Pred vykonaním priebežnej ročnej uzávierky treba otvoriť nový rok !"));
        const QString sNepovolena = PriebeznaNepovolena(SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok).toInt());
        if (!sNepovolena.isEmpty())
          throw EKolmar(sNepovolena);
        // Made only after the checks, so a refused run creates no records; the same pair serves
        // the transfers and the opening.
        TZaznamy zaznamy;
        // Must come first: run after the opening, it would delete the balances just carried over.
        TUCT_OtvorenieHlavnejKnihy::FPripravaHlavnejKnihy();
        SYS_Error->SetInfo(QStringLiteral("1. krok priebežnej ročnej uzávierky úspešne vykonaný (príprava hlavnej knihy) !"));
        zaznamy.Prevody().FUzavierkaSuvahovychUctov();
        SYS_Error->SetInfo(QStringLiteral("2. krok priebežnej ročnej uzávierky úspešne vykonaný (súvahové účty -> 702) !"));
        zaznamy.Prevody().FUzavierkaNakladovVynosov();
        SYS_Error->SetInfo(QStringLiteral("3. krok priebežnej ročnej uzávierky úspešne vykonaný (náklady a výnosy -> 710) !"));
        zaznamy.Prevody().FUzavierka710Na702();
        SYS_Error->SetInfo(QStringLiteral("4. krok priebežnej ročnej uzávierky úspešne vykonaný (710 -> 702) !"));
        // Must come last, since it uses the 702_MD and 702_DAL written by the transfer to 702 and
        // removes the temporary rows of the transfers.
        TUCT_OtvorenieHlavnejKnihy::FOtvorenieHlavnejKnihy(zaznamy.Prevody());
        SYS_Error->SetInfo(
            QStringLiteral("5. krok priebežnej ročnej uzávierky úspešne vykonaný (otvorenie hlavnej knihy) !"));
        SYS_Error->SetInfo(QStringLiteral("Priebežná ročná uzávierka roka ") + sRok + QStringLiteral(" úspešne vykonaná !"));
      });
}
