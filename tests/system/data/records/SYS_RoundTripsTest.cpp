// What the framework's everyday operations cost in round trips and statements, as
// the session's connection counts them: a change that adds a trip to a record's
// save or load, to a document line's save or to a dataset's opening fails here with
// the trace of what went.
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SMP_DokladForm.h"
#include "support/SampleModule.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>

namespace {

// A partner of the sample module (class 9001) as a record of the test's own.
class TPartner : public TSYS_Zaznam {
public:
  TPartner() {
    nCislo_triedy = SampleModule::nTrieda;
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner"))
                .Stlpce({QStringLiteral("ico"), QStringLiteral("obec"), QStringLiteral("psc")});
    Vytvor();
  }
};

struct TKlient {
  TClientSession s;
  TSYS_Connection& c = s.module.SQLConnect;
  QStringList aStopa;
  TKlient() {
    s.OtvorenyRokSModulom();
    SampleModule::AddPartners(s.owner, 3);
  }
  int Cislo(const char* sRefer) {
    return s.owner
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"),
               {{QStringLiteral("r"), QString::fromLatin1(sRefer)}})
        .toInt();
  }
  // "trips/statements/without savepoint guards" of fRun, its trace kept in aStopa.
  QString Cena(const std::function<void()>& fRun) {
    aStopa.clear();
    c.SetTrace([this](qint64 nTrip, TSYS_Connection::TSent kind, const QByteArray& sSql) {
      aStopa << QStringLiteral("%1 %2 %3")
                    .arg(nTrip)
                    .arg(QLatin1String(kind == TSYS_Connection::TSent::Prepare ? "P" : "S"))
                    .arg(QString::fromUtf8(sSql).simplified().left(120));
    });
    c.ResetCounts();
    fRun();
    c.SetTrace({});
    const TSYS_Connection::TCounts n = c.Counts();
    return QStringLiteral("%1/%2/%3").arg(n.nTrips).arg(n.nStatements).arg(n.nStatements - n.nSavepoints);
  }
};

} // namespace

// A record saved, loaded and changed through its record object, counted after the
// session's first save has read what it keeps for the session.
TEST(SYS_RoundTrips, RecordSaveAndLoad) {
  TKlient k;
  const auto novy = [&](const QString& sNazov) {
    const auto z = std::make_unique<TPartner>();
    ASSERT_TRUE(z->FReset(SampleModule::nZlozka)) << k.s.Messages().toStdString();
    z->Pole("nazov").SetAsString(sNazov);
    z->Pole("obec").SetAsString(QStringLiteral("Nitra"));
    ASSERT_TRUE(z->FUpdate(true)) << k.s.Messages().toStdString();
  };
  novy(QStringLiteral("Prvý"));
  const int nCislo = k.Cislo("P00002");
  const auto z = std::make_unique<TPartner>();
  const struct {
    const char* sName;
    std::function<void()> fRun;
    const char* sCena; // trips/statements/statements without the savepoint guards
  } aCases[] = {
      {"a new record reset and saved", [&] { novy(QStringLiteral("Druhý")); }, "3/11/11"},
      // Its folder and version travel with the header's read.
      {"a record loaded", [&] { ASSERT_TRUE(z->FRetrieve(nCislo)) << k.s.Messages().toStdString(); }, "1/3/3"},
      {"the loaded record changed and saved",
       [&] {
         z->Hlavicka.Edit();
         z->Pole("obec").SetAsString(QStringLiteral("Žilina"));
         ASSERT_TRUE(z->FUpdate(true)) << k.s.Messages().toStdString();
       },
       "2/7/7"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    EXPECT_EQ(k.Cena(c.fRun), QString::fromLatin1(c.sCena)) << k.aStopa.join(QStringLiteral("\n")).toStdString();
  }
}

// A dataset over a table opened for the first time in the session and again.
TEST(SYS_RoundTrips, DataSetOpen) {
  TKlient k;
  TSYS_DataSet ds(&k.c, QStringLiteral("Hlavicka"));
  ds.SQL = QStringList{QStringLiteral("SELECT cislo_subjektu, ico, obec, psc FROM ksz.smp_partner ORDER BY cislo_subjektu")};
  EXPECT_EQ(k.Cena([&] { ds.Open(); }), QStringLiteral("1/1/1")) << k.aStopa.join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(ds.RecordCount(), 3);
  ds.Close();
  EXPECT_EQ(k.Cena([&] { ds.Open(); }), QStringLiteral("1/1/1")) << k.aStopa.join(QStringLiteral("\n")).toStdString();
}

// A line added to a saved document and saved on its own, as a user and code that
// builds documents do, counted after the session has saved a line already: the
// document's new version comes with the line's check, not with the commit.
TEST(SYS_RoundTrips, DocumentLineSave) {
  TKlient k;
  SampleModule::InstallDoklad(k.s.owner);
  TSMP_DokladForm f;
  f.nCislo_triedy = SampleModule::nTriedaDoklad;
  const auto riadok = [&](const QString& sText) {
    ASSERT_TRUE(f.FResetPolozka()) << k.s.Messages().toStdString();
    f.Polozka.FieldByName(QStringLiteral("text")).SetAsString(sText);
    f.Polozka.FieldByName(QStringLiteral("mnozstvo")).SetAsString(QStringLiteral("2"));
    f.Polozka.FieldByName(QStringLiteral("cena")).SetAsString(QStringLiteral("1.25"));
    ASSERT_TRUE(f.FUpdate(true)) << k.s.Messages().toStdString();
  };
  ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad)) << k.s.Messages().toStdString();
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Doklad"));
  riadok(QStringLiteral("Prvý"));
  riadok(QStringLiteral("Druhý"));
  EXPECT_EQ(k.Cena([&] { riadok(QStringLiteral("Tretí")); }), QStringLiteral("4/10/10")) << k.aStopa.join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(k.s.owner
                .Value(QStringLiteral("SELECT string_agg(riadok || ':' || text, ',' ORDER BY riadok) FROM ksz.smp_doklad_polozka "
                                      "WHERE cislo_subjektu = :cs"),
                       {{QStringLiteral("cs"), f.nCislo_subjektu}})
                .toString(),
            QStringLiteral("1:Prvý,2:Druhý,3:Tretí"));
}

namespace {
// The sample partner whose saves would make records of classes aTriedy.
class TPartnerZapisujuci : public TSYS_Zaznam {
public:
  explicit TPartnerZapisujuci(QList<int> aTriedy) : aTriedy(std::move(aTriedy)) {
    nCislo_triedy = SampleModule::nTrieda;
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner"))
                .Stlpce({QStringLiteral("ico"), QStringLiteral("obec"), QStringLiteral("psc")});
  }

protected:
  QList<int> TriedyZapisov() const override { return aTriedy; }

private:
  QList<int> aTriedy;
};
} // namespace

// A record whose saves make records of other classes reads those classes' catalogue
// rows and header tables' columns when it is made, in the trips its own columns'
// reads take anyway (or in one trip when the session has its own already): the
// first record of such a class that a save makes reads nothing.
TEST(SYS_RoundTrips, TheClassesASaveWritesAreReadWhenTheRecordIsMade) {
  QString sBez;
  {
    TKlient k;
    TPartnerZapisujuci z({});
    sBez = k.Cena([&] { z.Vytvor(); });
  }
  TKlient k;
  SampleModule::InstallDoklad(k.s.owner);
  TPartnerZapisujuci z({SampleModule::nTriedaDoklad});
  const QString sS = k.Cena([&] { z.Vytvor(); });
  EXPECT_EQ(sS.section(QLatin1Char('/'), 0, 0), sBez.section(QLatin1Char('/'), 0, 0))
      << "no trip of its own: " << k.aStopa.join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(k.Cena([&] {
              EXPECT_EQ(TabulkaTriedy(SampleModule::nTriedaDoklad, "tabulka_hlavicka"), QStringLiteral("ksz.smp_doklad"));
              EXPECT_EQ(FormTriedy(SampleModule::nTriedaDoklad), QStringLiteral("TSMP_DokladForm"));
              EXPECT_NE(TSYS_KatalogTabulky::Nacitaj(k.c, QStringLiteral("ksz.smp_doklad")).Stlpec(QStringLiteral("datum")),
                        nullptr);
            }),
            QStringLiteral("0/0/0"))
      << k.aStopa.join(QStringLiteral("\n")).toStdString();

  // Its own columns kept, the next record reads the other class in one trip; a class
  // kept already asks nothing.
  SampleModule::InstallKonfig(k.s.owner, {2026});
  TPartnerZapisujuci druhy({SampleModule::nTriedaKonfig, SampleModule::nTriedaDoklad});
  EXPECT_EQ(k.Cena([&] { druhy.Vytvor(); }), QStringLiteral("1/2/2")) << k.aStopa.join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(k.Cena([&] { (void)TSYS_KatalogTabulky::Nacitaj(k.c, QStringLiteral("ksz.smp_konfig")); }),
            QStringLiteral("0/0/0"));
  TPartnerZapisujuci treti({SampleModule::nTriedaKonfig});
  EXPECT_EQ(k.Cena([&] { treti.Vytvor(); }), QStringLiteral("0/0/0"));
  EXPECT_TRUE(k.s.prompter.aMessages.isEmpty()) << k.s.Messages().toStdString();
}

// A new document's first line, in a session that saved a record of another folder
// before: the document's folder, locked for the first time in the session, is read
// with its mask and highest code in the save's first trip, so that the document's
// register row and header travel with the line's writes, its read-back and the
// commit in the second: nothing of a new document's lines is checked on the server.
TEST(SYS_RoundTrips, NewDocumentsFirstLine) {
  TKlient k;
  SampleModule::InstallDoklad(k.s.owner);
  {
    TPartner z;
    ASSERT_TRUE(z.FReset(SampleModule::nZlozka)) << k.s.Messages().toStdString();
    z.Pole("nazov").SetAsString(QStringLiteral("Prvý"));
    ASSERT_TRUE(z.FUpdate(true)) << k.s.Messages().toStdString();
  }
  TSMP_DokladForm f;
  f.nCislo_triedy = SampleModule::nTriedaDoklad;
  ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad)) << k.s.Messages().toStdString();
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Doklad"));
  const QString sNavrh = f.Hlavicka.FieldByName(QStringLiteral("refer")).AsString();
  EXPECT_EQ(k.Cena([&] {
              ASSERT_TRUE(f.FResetPolozka()) << k.s.Messages().toStdString();
              f.Polozka.FieldByName(QStringLiteral("text")).SetAsString(QStringLiteral("Prvý"));
              f.Polozka.FieldByName(QStringLiteral("mnozstvo")).SetAsString(QStringLiteral("2"));
              ASSERT_TRUE(f.FUpdate(true)) << k.s.Messages().toStdString();
            }),
            QStringLiteral("2/10/10"))
      << k.aStopa.join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("refer")).AsString(), sNavrh);
  EXPECT_EQ(k.s.owner
                .Value(QStringLiteral("SELECT s.refer || '/' || p.riadok || ':' || p.text FROM ksz.subjekty s "
                                      "JOIN ksz.smp_doklad_polozka p ON p.cislo_subjektu = s.cislo_subjektu "
                                      "WHERE s.cislo_subjektu = :cs"),
                       {{QStringLiteral("cs"), f.nCislo_subjektu}})
                .toString(),
            sNavrh + QStringLiteral("/1:Prvý"));
}

// Code saving new documents one after another through a form nobody sees: from the
// run's second save on, the next document's start (the folder's mask, the code it
// proposes) is read behind the commit, so that the start costs no trip. Its answers
// serve only a start that follows at once: once the event loop ran the start reads
// anew, and a code another session took meanwhile is still refused by the save,
// which numbers under the folder's lock.
TEST(SYS_RoundTrips, ARunOfNewDocumentsStartsEachBehindTheCommitBefore) {
  const struct {
    const char* sName;
    bool bUdalosti;  // the event loop runs between the save and the next start
    bool bObsadeny;  // another session takes the code proposed before the start
    const char* sCena; // the third start's trips/statements/without the savepoint guards
  } aPripady[] = {
      {"run", false, false, "0/0/0"},
      {"event loop between", true, false, "1/3/3"},
      {"code taken between", false, true, "0/0/0"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sName);
    TKlient k;
    SampleModule::InstallDoklad(k.s.owner);
    TSMP_DokladForm f;
    f.nCislo_triedy = SampleModule::nTriedaDoklad;
    QStringList aNavrhy, aUlozene;
    const auto uloz = [&] {
      f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Doklad"));
      ASSERT_TRUE(f.FResetPolozka()) << k.s.Messages().toStdString();
      f.Polozka.FieldByName(QStringLiteral("text")).SetAsString(QStringLiteral("Riadok"));
      f.Polozka.FieldByName(QStringLiteral("mnozstvo")).SetAsString(QStringLiteral("2"));
      ASSERT_TRUE(f.FUpdate(true)) << k.s.Messages().toStdString();
      aUlozene << f.Hlavicka.FieldByName(QStringLiteral("refer")).AsString();
    };
    const auto zacni = [&] {
      ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad)) << k.s.Messages().toStdString();
      aNavrhy << f.Hlavicka.FieldByName(QStringLiteral("refer")).AsString();
    };
    QString sObsadeny;
    for (int i = 0; i < 3; ++i) {
      if (i == 2) {
        if (p.bUdalosti)
          QCoreApplication::processEvents();
        if (p.bObsadeny) {
          sObsadeny = k.s.owner
                          .Value(QStringLiteral("SELECT max(refer) FROM ksz.subjekty WHERE zlozka = :z"),
                                 {{QStringLiteral("z"), SampleModule::nZlozkaDoklad}})
                          .toString();
          sObsadeny.chop(1);
          sObsadeny += QLatin1Char('3');
          k.s.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (:z, :r, :c, 'Iný')"),
                         {{QStringLiteral("z"), SampleModule::nZlozkaDoklad},
                          {QStringLiteral("r"), SYS_Global->sRok.toInt()},
                          {QStringLiteral("c"), sObsadeny}});
        }
        EXPECT_EQ(k.Cena(zacni), QString::fromLatin1(p.sCena)) << k.aStopa.join(QStringLiteral("\n")).toStdString();
      } else {
        zacni();
      }
      uloz();
    }
    ASSERT_EQ(aUlozene.size(), 3);
    // The start proposes the code after the last saved, as one that read it then; a
    // code taken since is proposed still, and the save takes the next free one.
    if (p.bObsadeny) {
      EXPECT_EQ(aNavrhy.mid(0, 2), aUlozene.mid(0, 2));
      EXPECT_EQ(aNavrhy[2], sObsadeny);
      EXPECT_NE(aUlozene[2], sObsadeny);
    } else {
      EXPECT_EQ(aNavrhy, aUlozene) << aNavrhy.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(k.s.owner
                  .Value(QStringLiteral("SELECT count(DISTINCT refer) FROM ksz.subjekty WHERE zlozka = :z"),
                         {{QStringLiteral("z"), SampleModule::nZlozkaDoklad}})
                  .toInt(),
              p.bObsadeny ? 4 : 3);
  }
}
