#include "payroll/pension_records/MZD_ELDPZaznam.h"
#include "payroll/pension_records/MZD_ZmluvaText.h"
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The header filled from the employee: the house number split at its slash (else
// all of it the street number), the insurance's birth number unless it is blank,
// the firm's second name after a comma; without a main contract the contract is 0
// and the sheet cannot be saved.
TEST(MZD_ELDPZaznam, TheHeaderFromTheEmployee) {
  struct TPripad {
    const char *sCislo, *sRcSp, *sNazov2;
    bool bHlavna;
    QString sVysledok;
    QStringList aSpravy;
  };
  const QList<TPripad> aPripady = {
      {"12/3A", "  ", "s.r.o.", true, S("1|12|3A|7001011234|ABC, s.r.o."), {}},
      {"15", "8001019999", "", true, S("1||15|8001019999|ABC"), {}},
      {"15", "", "", false, S("0||15|7001011234|ABC"), {S("Zmluva je povinný údaj !")}},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sCislo);
    TClientSession t;
    TMzdyZamestnanci m{t, 6};
    const auto z = m.Zamestnanec(S("00001"), S("7001011234"));
    const int n = m.Zmluva(z, 1, S("001"), QDate(2015, 3, 1), QDate(2020, 12, 31));
    if (k.bHlavna)
      t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET cislo = :c, rc_sp = :rc WHERE cislo_subjektu = :p"),
                 {{S("c"), S(k.sCislo)}, {S("rc"), S(k.sRcSp)}, {S("p"), z.nPracovnik}});
    t.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, firma_nazov2) VALUES (2026, 'ABC', :n2) "
                   "ON CONFLICT (rok) DO UPDATE SET firma_nazov = 'ABC', firma_nazov2 = :n2"),
                 {{S("n2"), S(k.sNazov2)}});
    SYS_Global->sRok = S("2026");
    TMZD_ELDPZaznam e;
    e.Vytvor();
    ASSERT_TRUE(e.FReset(TMZD_ELDPZaznam::nZlozka)) << t.Messages().toStdString();
    SetOdkaz(e.Hlavicka, S("pracovnik"), z.nPracovnik);
    e.VyplnZamestnanca(z.nPracovnik);
    EXPECT_EQ(QStringList({e.Pole("zmluva").AsString(), e.Pole("zec_sup_cislo").AsString(),
                           e.Pole("zec_or_cislo").AsString(), e.Pole("zec_rc").AsString(),
                           e.Pole("zam_nazov").AsString()})
                  .join(u'|'),
              k.sVysledok);
    EXPECT_EQ(e.Pole("zec_zac_ppv").AsDate(), k.bHlavna ? QDate(2015, 3, 1) : QDate());
    EXPECT_EQ(e.FUpdate(true), k.aSpravy.isEmpty());
    EXPECT_EQ(t.MessageTexts(), k.aSpravy);
  }
}

// The contract picker's texts: the main contract first, an ended contract with its
// end, an open one "(neukončená)" after two blanks; the number is what stands
// before the first dash.
TEST(MZD_ELDPZaznam, TheContractPicker) {
  TClientSession t;
  TMzdyZamestnanci m{t, 6};
  const auto z = m.Zamestnanec(S("00001"));
  m.Zmluva(z, 1, S("001"), QDate(2015, 3, 1), QDate(2020, 12, 31));
  const int n = m.Zmluva(z, 2, S("001"), QDate(2021, 1, 4));
  t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
  const QStringList aTexty = MZD_ZmluvaText::Texty(z.nPracovnik);
  EXPECT_EQ(aTexty, (QStringList{S("2 - (hlavná) - Pracovný pomer od: 04.01.2021 do:  (neukončená)"),
                                 S("1 - Pracovný pomer od: 01.03.2015 do: 31.12.2020")}));
  EXPECT_EQ(MZD_ZmluvaText::Cislo(aTexty.value(0)), 2);
  EXPECT_EQ(MZD_ZmluvaText::Cislo(S(" 12 - x")), 12);
  EXPECT_THROW(MZD_ZmluvaText::Cislo(QString()), EKolmar);
}
