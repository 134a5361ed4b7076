/*
 * Shows the calendar's month records and stores the day changes chosen in the setting's dialog.
 * The constructor ties the function number to FNastavenieKalendara, which takes the changes from
 * the parameter form and passes Uloz to Spusti as the work to run. Uloz reports each failure by
 * throwing EKolmar.
 */
#include "payroll/setup/MZD_KalendarPrehlad.h"

#include "payroll/setup/FNC_MzdKalendarForm.h"
#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyKalendar.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QAction>
#include <QHash>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_ZaznamPopis PopisPrehladu() {
  return TSYS_MzdyKalendar::PopisTriedy()
      .Zoznam(S("refer"), S("Číslo"), 80)
      .Zoznam(S("nazov"), S("Názov"), 200)
      .Zoznam(S("mesiac"), S("Mesiac"), 80)
      .Zoznam(S("cislo_subjektu"), {}, 60)
      .Skryty();
}

// The marked days stored, each month's record retrieved afresh for each day so that
// its counts include the day before.
void Uloz(const QList<TFNC_MzdKalendarForm::TZmena>& aZmeny) {
  // The lock keeps others from changing the year's month rows between the reads and the writes
  // that follow.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT k.mesiac, k.cislo_subjektu FROM ksz.mzd_kalendar k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
        "WHERE s.rok = :rok ORDER BY k.mesiac, k.cislo_subjektu FOR UPDATE OF k"),
      {{S("rok"), SYS_Global->sRok.toInt()}});
  QHash<int, int> aMesiace;
  // Walking from the last row up lets the lowest cislo_subjektu win if a month has two records,
  // since a later insert replaces the earlier one.
  for (int i = r.RowCount() - 1; i >= 0; --i)
    aMesiace.insert(int(r.AsInteger(i, 0)), int(r.AsInteger(i, 1)));
  const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(TSYS_MzdyKalendar::nTrieda);
  const QString sChyba = S("Chyba pri uložení záznamu do kalendára !");
  for (const TFNC_MzdKalendarForm::TZmena& d : aZmeny) {
    if (!aMesiace.contains(d.nMesiac))
      throw EKolmar(S("Kalendár nie je vyplnený !"));
    if (!z->FRetrieve(aMesiace.value(d.nMesiac)))
      throw EKolmar(sChyba);
    z->Hlavicka.Edit();
    // A mark of 1 turns dnipr 21 and dnisv 10 into 20 and 11 and writes "S" for the day; a mark of
    // -1 reverses the counts and writes "P".
    z->Pole("dnipr").SetAsInteger(z->Pole("dnipr").AsInteger() - d.nZnacka);
    z->Pole("dnisv").SetAsInteger(z->Pole("dnisv").AsInteger() + d.nZnacka);
    z->Hlavicka.FieldByName(TSYS_MzdyKalendar::StlpecDna(d.nDen)).SetAsString(d.nZnacka > 0 ? S("S") : S("P"));
    if (!z->FUpdate(true))
      throw EKolmar(sChyba);
  }
  // Cleared once the days are written, so that the calendar is read anew. Month 13 means no month
  // of the year is open, and the fund is then left alone.
  SYS_Global->bInitKal = false;
  if (GetMzdyMesiac() != 13 && !PrepPrFond())
    throw EKolmar(S("Chyba pri prepočte pracovného fondu !"));
}

} // namespace

TMZD_KalendarPrehlad::TMZD_KalendarPrehlad() {
  Vytvor(PopisPrehladu());
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  RegisterFunkcia(nFunkciaNastavenie, [this] { FNastavenieKalendara(); });
}

void TMZD_KalendarPrehlad::FNastavenieKalendara() {
  const auto* d = dynamic_cast<const TFNC_MzdKalendarForm*>(frmParam.get());
  // A missing parameter form ends here too, as the cast of a null pointer gives null.
  if (!d) {
    SYS_Error->SetFail(S("Objekt nie je implementovaný !"));
    return;
  }
  const QList<TFNC_MzdKalendarForm::TZmena> aZmeny = d->Zmeny();
  // The changes are captured by reference, so the work has to run before this method returns.
  TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(nFunkciaNastavenie),
                            {S("Zahájenie nastavenia kalendára ..."), S("Nastavenie kalendára bolo úspešne vykonané !"),
                             S("Nastavenie kalendára nebolo úspešné !"), {}},
                            {}, [&aZmeny] { Uloz(aZmeny); });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_KalendarPrehlad);
