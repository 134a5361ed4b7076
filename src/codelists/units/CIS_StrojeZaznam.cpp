/*
 * Describes the stored machine, presets a new one and refuses a save whose code another machine
 * already has. Form and overview start from the same PopisTriedy().
 */
#include "codelists/units/CIS_StrojeZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

TSYS_ZaznamPopis TCIS_StrojeZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.stroje"))
      .Stlpce({QStringLiteral("pracovnik"), QStringLiteral("majetok"), QStringLiteral("vyradeny")})
      .Odkaz(QStringLiteral("utvar"))
      .Odkaz(QStringLiteral("okruh"))
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód stroja je povinný údaj !"))
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov stroja je povinný údaj !"));
}

TCIS_StrojeZaznam::TCIS_StrojeZaznam() { Popis = PopisTriedy(); }

bool TCIS_StrojeZaznam::FAfterReset() {
  // 0 is the value the overview's filter lets through in every year, and "N" keeps the form from
  // locking the editors.
  Pole("vyradeny").SetAsInteger(0);
  Pole("majetok").SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_StrojeZaznam::FBeforeUpdate() {
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    // The lock comes before the count: two saves counting first could both read 0 and both go on.
    // Its number is 18 * 10000 = 180000 whatever the code, so saves of different codes queue as
    // well.
    c.AdvisoryLock(TLockKind::YearJob, nTrieda * 10000);
    // Case and trailing blanks don't make a code different: "AB1 " clashes with "ab1". The
    // record's own number is left out, or saving an existing machine would clash with itself.
    const TSYS_Result r = c.Exec(QStringLiteral("SELECT count(*) FROM ksz.stroje st JOIN ksz.subjekty s USING (cislo_subjektu) "
                                                "WHERE lower(rtrim(s.refer)) = lower(rtrim(:refer)) AND st.cislo_subjektu <> :c"),
                                 {{QStringLiteral("refer"), Pole("refer").AsString()}, {QStringLiteral("c"), nCislo_subjektu}});
    if (r.AsInteger(0, 0) == 0)
      return true;
    SYS_Error->SetFail(QStringLiteral("Záznam už existuje !"));
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri kontrole jednoznačnosti, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
  return false;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_StrojeForm, TCIS_StrojeZaznam);
