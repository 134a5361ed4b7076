#include "payroll/engine/MZD_FunkciaMiezd.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QHash>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A function of the period with all three year checks: "<prefix>, <what> nie je povolená !".
TMZD_FunkciaMiezd::TVariant Obdobna(int nFunkcia, bool bRazitko, const char* sCo, bool b13, bool bStav) {
  TMZD_FunkciaMiezd::TVariant v;
  v.nFunkcia = nFunkcia;
  v.bZamkni = true;
  v.bRazitko = bRazitko;
  v.sPredRok = S("Predchádzajúci rok miezd nie je uzavretý, %1 !").arg(S(sCo));
  v.sAktRok = S("Aktuálny rok miezd je uzavretý, %1 !").arg(S(sCo));
  if (b13)
    v.sMesiac13 = S("Posledný mesiac miezd je uzavretý, %1 !").arg(S(sCo));
  v.bStavKlienta = bStav;
  return v;
}

QHash<int, TMZD_FunkciaMiezd::TVariant> Varianty() {
  QHash<int, TMZD_FunkciaMiezd::TVariant> a;
  const auto Pridaj = [&](const TMZD_FunkciaMiezd::TVariant& v) { a.insert(v.nFunkcia, v); };
  Pridaj(Obdobna(68, true, "uzávierka mesiaca nie je povolená", true, true));
  Pridaj(Obdobna(72, true, "zrušenie uzávierky mesiaca nie je povolené", false, true));
  Pridaj(Obdobna(73, false, "výpočet priemerov nie je povolený", true, false));
  Pridaj(Obdobna(74, false, "výpočet taríf nie je povolený", true, false));
  Pridaj(Obdobna(75, true, "prepočet dovoleniek nie je povolený", true, false));
  // The year closing words its current-year text otherwise and needs December closed.
  TMZD_FunkciaMiezd::TVariant v = Obdobna(69, false, "ročná uzávierka miezd nie je povolená", false, true);
  v.sAktRok = S("Aktuálny rok miezd je uzavretý, ročná uzávierka nie je povolená !");
  v.sMesiac13 = S("Ročnú uzávierku miezd je možné vykonať len po uzavretí mesiaca december !");
  v.bVyzaduje13 = true;
  Pridaj(v);
  // The computation words its texts as its own; the overview tells the dashboard.
  v = Obdobna(67, true, "výpočet miezd nie je povolený", true, false);
  v.sAktRok = S("Aktuálny rok miezd je uzavretý, výpočet nie je povolený !");
  v.sMesiac13 = S("Posledný mesiac miezd je uzavretý, výpočet nie je povolený !");
  Pridaj(v);
  TMZD_FunkciaMiezd::TVariant k;
  k.nFunkcia = 70;
  k.bStavKlienta = true;
  Pridaj(k);
  k.nFunkcia = 121;
  k.sMesiac13 = S("Posledný mesiac miezd je uzavretý, generovanie zrážok nie je povolené !");
  Pridaj(k);
  k = {};
  k.nFunkcia = 125;
  Pridaj(k);
  return a;
}

// The payroll month of year nRok (0: the working year).
int Mesiac(int nRok) {
  return nRok == 0 ? GetMzdyMesiac()
                   : SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac, QString::number(nRok)).trimmed().toInt();
}

void PovedzStav(const TMZD_FunkciaMiezd::TVariant& v) {
  if (v.bStavKlienta && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->StavKlienta();
}

} // namespace

const TMZD_FunkciaMiezd::TVariant& TMZD_FunkciaMiezd::Variant(int nFunkcia) {
  static const QHash<int, TVariant> a = Varianty();
  static const TVariant bez;
  const auto it = a.constFind(nFunkcia);
  return it == a.constEnd() ? bez : *it;
}

bool TMZD_FunkciaMiezd::Spusti(const TVariant& v, const TTexty& t, const TDialog& d,
                               const std::function<void()>& fPraca, const std::function<void()>& fUvolni) {
  // Judged by what this run reports: a nested run's failure still reaches its caller.
  const TSYS_Error::TNestedRun beh(*SYS_Error);
  SYS_ConnectionForm->FBeginTransaction();
  SYS_Error->SetInfo(t.sZaciatok);
  {
    const TSYS_Teplomer teplomer(t.sTeplomer.isEmpty() ? t.sZaciatok : t.sTeplomer);
    try {
      if (v.bZamkni)
        Zamkni();
      Skontroluj(v, d.nRok, Mesiac(d.nRok), d.nAktMes);
      fPraca();
      SYS_Error->SetInfo(t.sUspech);
    } catch (const EAbort&) {
      SYS_Error->SetFail(t.sNeuspech);
    } catch (...) {
      SYS_Error->SetFail(ExceptionText(std::current_exception()));
      SYS_Error->SetFail(t.sNeuspech);
    }
  }
  if (fUvolni)
    fUvolni();
  try {
    SYS_ConnectionForm->FEndTransaction();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(t.sNeuspech);
  }
  PovedzStav(v);
  return !SYS_Error->RunFailed();
}

void TMZD_FunkciaMiezd::Zamkni() {
  // One lock of the payroll's functions of the year, then the year's rows they
  // change, in the order every one of them takes them; with them the rows the state
  // checks read (the payroll month, this year's and the previous year's closing).
  const int nRok = SYS_Global->sRok.toInt();
  ZamkniMzdy(nRok);
  if (!SYS_Global->LockRok(SYS_Global->sRok, {nRok - 1, nRok}))
    throw EAbort();
}

void TMZD_FunkciaMiezd::Skontroluj(const TVariant& v, int nRok, int nMesiac, int nAktMes) {
  if (nRok == 0)
    nRok = SYS_Global->sRok.toInt();
  if (v.bRazitko && nMesiac != nAktMes)
    throw EKolmar(S("Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !"));
  if (!v.sPredRok.isEmpty() && SYS_Global->GetUzavVar(S("MZDY"), nRok - 1).trimmed() != QLatin1String("A"))
    throw EKolmar(v.sPredRok);
  if (!v.sAktRok.isEmpty() && SYS_Global->GetUzavVar(S("MZDY"), nRok).trimmed() == QLatin1String("A"))
    throw EKolmar(v.sAktRok);
  if (!v.sMesiac13.isEmpty() && (nMesiac == 13) != v.bVyzaduje13)
    throw EKolmar(v.sMesiac13);
}
