// The folder's row a save of a stored record reads with the record's own row: read
// afresh in every save, locked for the whole save.
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "support/SecondSession.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"

#include <atomic>
#include <optional>
#include <gtest/gtest.h>

namespace {

class TPartner : public TSYS_Zaznam {
public:
  TPartner() {
    nCislo_triedy = SampleModule::nTrieda;
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner")).Stlpce({QStringLiteral("obec")});
    Vytvor();
  }
  // With a hook that runs fInSave inside the save's transaction, after the register's write.
  std::function<void()> fInSave;
  bool FAfterUpdate() override {
    if (fInSave)
      fInSave();
    return true;
  }
};

struct TKlient {
  TClientSession s;
  TKlient() {
    s.OtvorenyRokSModulom();
    SampleModule::AddPartners(s.owner, 2);
  }
  int Cislo(const char* sRefer) {
    return s.owner
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"),
               {{QStringLiteral("r"), QString::fromLatin1(sRefer)}})
        .toInt();
  }
  void Jednoznacna(bool b) {
    s.owner.Exec(QStringLiteral("UPDATE ksz.zlozky SET jednoznacna_referencia = :j WHERE cislo_zlozky = :z"),
                 {{QStringLiteral("j"), b ? QStringLiteral("A") : QStringLiteral("N")},
                  {QStringLiteral("z"), SampleModule::nZlozka}});
  }
};

} // namespace

// A folder made unique by another user between two saves of the same record in one
// session refuses the second save of a taken code: what one save read of the folder
// is not kept for the next.
TEST(SYS_ZlozkaZapisu, EverySaveReadsTheFolderAfresh) {
  TKlient k;
  k.Jednoznacna(false);
  TPartner z;
  ASSERT_TRUE(z.FRetrieve(k.Cislo("P00002"))) << k.s.Messages().toStdString();
  const struct {
    const char* sName;
    bool bJednoznacna;
    bool bUlozene;
  } aCases[] = {
      {"codes not unique", false, true},
      {"made unique meanwhile", true, false},
      {"not unique again", false, true},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    k.s.prompter.aMessages.clear();
    k.Jednoznacna(c.bJednoznacna);
    z.Hlavicka.Edit();
    z.Pole("refer").SetAsString(QStringLiteral("P00001"));
    z.Pole("obec").SetAsString(QString::fromLatin1(c.sName));
    EXPECT_EQ(z.FUpdate(true), c.bUlozene) << k.s.Messages().toStdString();
    EXPECT_EQ(k.s.Messages().contains(QStringLiteral("Záznam už existuje !")), !c.bUlozene);
    if (!c.bUlozene)
      z.FCancel();
    SYS_Error->Reset();
  }
}

// The save of a stored record checks its code against the other records of its
// folder together with the lock of its row and folder: its own code never counts,
// another record's counts with case and trailing blanks ignored, and where the class
// keeps its records per year only one of the record's own year.
TEST(SYS_ZlozkaZapisu, StoredRecordsCodeAgainstTheOthersOfItsFolder) {
  TKlient k;
  const int nIny = k.Cislo("P00002");
  k.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), nIny}});
  TPartner z;
  ASSERT_TRUE(z.FRetrieve(k.Cislo("P00001"))) << k.s.Messages().toStdString();
  const struct {
    const char* sRefer;
    bool bPodlaObdobia;
    bool bUlozene;
  } aCases[] = {
      {"P00001", false, true},  // its own code
      {"p00002 ", false, false}, // the other record's, as typed otherwise
      {"P00002", true, true},   // the other record is of another year
      {"P00003", false, true},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.sRefer) + (c.bPodlaObdobia ? " per year" : ""));
    k.s.prompter.aMessages.clear();
    k.s.owner.Exec(QStringLiteral("UPDATE ksz.triedy SET podla_obdobia = :p WHERE cislo_triedy = :t"),
                   {{QStringLiteral("p"), c.bPodlaObdobia ? QStringLiteral("A") : QStringLiteral("N")},
                    {QStringLiteral("t"), SampleModule::nTrieda}});
    z.Hlavicka.Edit();
    z.Pole("refer").SetAsString(QString::fromLatin1(c.sRefer));
    EXPECT_EQ(z.FUpdate(true), c.bUlozene) << k.s.Messages().toStdString();
    EXPECT_EQ(k.s.Messages().contains(QStringLiteral("Záznam už existuje !")), !c.bUlozene);
    if (!c.bUlozene)
      z.FCancel();
    SYS_Error->Reset();
  }
  EXPECT_EQ(k.s.owner.Value(QStringLiteral("SELECT string_agg(rtrim(refer), ',' ORDER BY refer) FROM ksz.subjekty "
                                           "WHERE zlozka = :z"),
                            {{QStringLiteral("z"), SampleModule::nZlozka}})
                .toString(),
            QStringLiteral("P00002,P00003"));
}

// While a stored record's save runs, its folder's row stays locked: another session
// that locks the folder's row (as its own save into the folder does) waits until the
// save has ended.
TEST(SYS_ZlozkaZapisu, TheFolderStaysLockedForTheSave) {
  TKlient k;
  TPartner z;
  ASSERT_TRUE(z.FRetrieve(k.Cislo("P00001"))) << k.s.Messages().toStdString();
  std::optional<TSecondSession> druha;
  std::atomic<bool> bZmenena{false}; // the other session got the lock
  bool bCakal = false;
  z.fInSave = [&] {
    druha.emplace(k.s.db, [&] {
      try {
        SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("SELECT 1 FROM ksz.zlozky WHERE cislo_zlozky = :z FOR UPDATE"),
                                            {{QStringLiteral("z"), SampleModule::nZlozka}});
        bZmenena = true;
      } catch (const EKolmar&) {
      }
    });
    bCakal = druha->WaitsForLock(k.s.owner) && !bZmenena;
  };
  z.Hlavicka.Edit();
  z.Pole("obec").SetAsString(QStringLiteral("Nitra"));
  EXPECT_TRUE(z.FUpdate(true)) << k.s.Messages().toStdString();
  ASSERT_TRUE(druha);
  druha->Join();
  EXPECT_TRUE(bCakal) << "the folder's row was not locked by the save";
  EXPECT_TRUE(bZmenena);
}
