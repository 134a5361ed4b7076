#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"

#include <gtest/gtest.h>

namespace {

const QString sUlozenie = QStringLiteral("Chyba pri uložení záznamu !");
const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");

// A client with the sample module's partners P00001 ... and the year 2026 open.
struct TKlient {
  TClientSession s;
  TKlient() {
    s.OtvorenyRokSModulom();
    SampleModule::AddPartners(s.owner, 2);
  }
  QString Text(const QString& sSql, int nCislo = 0) {
    return s.owner.Value(sSql, {{QStringLiteral("cs"), nCislo}}).toString();
  }
  // The register's and the partner table's rows, and what is stored of record nCislo.
  QString Stav(int nCislo) {
    return Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty) || '/' || "
                               "(SELECT count(*) FROM ksz.smp_partner) || ' ' || coalesce((SELECT concat_ws('|', "
                               "s.refer, s.nazov, coalesce(p.obec, ''), coalesce(p.psc, '')) FROM ksz.subjekty s JOIN ksz.smp_partner p USING "
                               "(cislo_subjektu) WHERE s.cislo_subjektu = :cs), '-')"),
                nCislo);
  }
  int Cislo(const char* sRefer) {
    return s.owner
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"),
               {{QStringLiteral("r"), QString::fromLatin1(sRefer)}})
        .toInt();
  }
};

// A partner of the sample module (class 9001) as a record class of the test's
// own, with hooks under the test's control.
class THookedZaznam : public TSYS_Zaznam {
public:
  THookedZaznam() {
    nCislo_triedy = SampleModule::nTrieda;
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner"))
                .Stlpce({QStringLiteral("ico"), QStringLiteral("obec"), QStringLiteral("psc"), QStringLiteral("email"),
                         QStringLiteral("kredit"), QStringLiteral("datum_zmluvy")});
    Vytvor();
  }
  bool bKontrola = true, bBeforeUpdate = true, bAfterUpdate = true, bReportFail = false;
  bool bBezDovodu = false; // a refusal says nothing

protected:
  bool FKontrola() override { return bKontrola || Refuse(); }
  bool FBeforeUpdate() override { return bBeforeUpdate || (!bBezDovodu && Refuse()); }
  bool FAfterUpdate() override {
    if (bReportFail)
      SYS_Error->SetFail(QStringLiteral("Hlásená chyba !"));
    return bAfterUpdate;
  }

private:
  static bool Refuse() {
    SYS_Error->SetFail(QStringLiteral("Odmietnuté !"));
    return false;
  }
};

} // namespace

// A hook of the record that refuses, wherever in the save it stands, leaves nothing
// of the save in the database and the record usable: saved once the cause is gone.
// A check that refuses, before the save or before the header is written, tells the
// user its reason alone; a check that gives none, and a failure after the header,
// end with the save's "not successful".
TEST(SYS_Zaznam, ARefusingHookLeavesNothingWritten) {
  const QString sSave = FailText(sUlozenie, sNeuspesne);
  const QString sOdmietnute = QStringLiteral("Odmietnuté !");
  const struct {
    const char* sName;
    bool bNew, bKontrola, bBeforeUpdate, bAfterUpdate, bReportFail, bBezDovodu;
    QStringList aMessages;
  } aCases[] = {
      {"check refuses", false, false, true, true, false, false, {sOdmietnute}},
      {"check refuses, new", true, false, true, true, false, false, {sOdmietnute}},
      {"before the header", false, true, false, true, false, false, {sOdmietnute}},
      {"before the header, new", true, true, false, true, false, false, {sOdmietnute}},
      {"before the header, no reason", false, true, false, true, false, true, {sSave}},
      {"after the header", false, true, true, false, false, false, {sSave}},
      {"after the header, new", true, true, true, false, false, false, {sSave}},
      {"failure reported after the header", true, true, true, true, true, false,
       {QStringLiteral("Hlásená chyba !"), sSave}},
  };
  TKlient k;
  const int nCS = k.Cislo("P00001");
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    THookedZaznam z;
    const QString sPred = k.Stav(nCS);
    if (c.bNew) {
      ASSERT_TRUE(z.FReset(SampleModule::nZlozka)) << k.s.Messages().toStdString();
    } else {
      ASSERT_TRUE(z.FRetrieve(nCS)) << k.s.Messages().toStdString();
      z.Hlavicka.Edit();
    }
    z.Pole("nazov").SetAsString(QStringLiteral("Premenovaný"));
    z.Pole("obec").SetAsString(QStringLiteral("Nitra"));
    z.bKontrola = c.bKontrola;
    z.bBeforeUpdate = c.bBeforeUpdate;
    z.bAfterUpdate = c.bAfterUpdate;
    z.bReportFail = c.bReportFail;
    z.bBezDovodu = c.bBezDovodu;
    k.s.prompter.aMessages.clear();
    SYS_Error->Reset();

    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_EQ(k.Stav(nCS), sPred);
    EXPECT_EQ(k.s.MessageTexts(), c.aMessages);
    EXPECT_EQ(z.nCislo_subjektu, c.bNew ? 0 : nCS);

    z.bKontrola = z.bBeforeUpdate = z.bAfterUpdate = true;
    z.bReportFail = z.bBezDovodu = false;
    SYS_Error->Reset();
    if (z.Hlavicka.IsEmpty()) {
      ASSERT_TRUE(z.FReset(SampleModule::nZlozka)); // the new row went with the failed save
    } else if (z.Hlavicka.State() == TDataSetState::Browse) {
      z.Hlavicka.Edit();
    }
    z.Pole("nazov").SetAsString(QStringLiteral("Uložený"));
    z.Pole("obec").SetAsString(QStringLiteral("Nitra"));
    ASSERT_TRUE(z.FUpdate(true)) << k.s.Messages().toStdString();
    EXPECT_EQ(k.Stav(z.nCislo_subjektu).section(QLatin1Char(' '), 1).section(QLatin1Char('|'), 1, 2),
              QStringLiteral("Uložený|Nitra"));
    EXPECT_EQ(z.Hlavicka.State(), TDataSetState::Browse);
    EXPECT_EQ(z.sMode, QStringLiteral("U"));
  }
}

// Code that starts, saves, loads, changes and deletes a record builds no widget at all.
TEST(SYS_Zaznam, WorkByCodeBuildsNoWidget) {
  TKlient k;
  const TCreatedWidgets widgets;
  const auto z = std::make_unique<THookedZaznam>();
  ASSERT_TRUE(z->FReset(SampleModule::nZlozka)) << k.s.Messages().toStdString();
  const QString sRefer = z->Pole("refer").AsString();
  EXPECT_FALSE(sRefer.isEmpty()); // the folder's next code
  z->Pole("nazov").SetAsString(QStringLiteral("Nový partner"));
  z->Pole("psc").SetAsString(QStringLiteral("94901"));
  ASSERT_TRUE(z->FUpdate(true)) << k.s.Messages().toStdString();
  const int nCislo = z->nCislo_subjektu;
  ASSERT_GT(nCislo, 0);
  EXPECT_EQ(k.Stav(nCislo).section(QLatin1Char(' '), 1), sRefer + QStringLiteral("|Nový partner||94901"));

  const auto z2 = std::make_unique<THookedZaznam>();
  ASSERT_TRUE(z2->FRetrieve(nCislo)) << k.s.Messages().toStdString();
  z2->Hlavicka.Edit();
  z2->Pole("obec").SetAsString(QStringLiteral("Nitra"));
  ASSERT_TRUE(z2->FUpdate(true)) << k.s.Messages().toStdString();
  EXPECT_EQ(k.Stav(nCislo).section(QLatin1Char(' '), 1), sRefer + QStringLiteral("|Nový partner|Nitra|94901"));
  // The first record still holds the row version of its own save.
  z->Hlavicka.Edit();
  z->Pole("obec").SetAsString(QStringLiteral("Žilina"));
  EXPECT_FALSE(z->FUpdate(true));
  EXPECT_TRUE(k.s.Messages().contains(QStringLiteral("Záznam už aktualizoval iný užívateľ !")));

  ASSERT_TRUE(z2->FDelete(nCislo)) << k.s.Messages().toStdString();
  EXPECT_EQ(k.Stav(nCislo).section(QLatin1Char(' '), 1), QStringLiteral("-"));
  EXPECT_EQ(widgets.Count(), 0);
}

// The record of a class is its form's record class, with its class and statements
// set; a class that is not in the catalogue, or whose form has no record class,
// gives none.
TEST(SYS_Zaznam, RecordOfAClass) {
  TKlient k;
  const std::unique_ptr<TSYS_Zaznam> pVat = NajdiTriedaZaznam(26); // the VAT records
  ASSERT_NE(pVat, nullptr);
  EXPECT_EQ(pVat->nCislo_triedy, 26);
  EXPECT_FALSE(pVat->Hlavicka.InsertSQL.isEmpty());
  EXPECT_EQ(NajdiTriedaZaznam(SampleModule::nTrieda), nullptr);
  const struct {
    int nTrieda;
    QString sText;
  } aCases[] = {
      {99999, QStringLiteral("Trieda č. 99999 neexistuje v databáze !")},
      {SampleModule::nTrieda, QStringLiteral("Záznam triedy č. %1 nie je implementovaný !").arg(SampleModule::nTrieda)},
  };
  for (const auto& c : aCases) {
    try {
      CreateTriedaZaznam(c.nTrieda);
      ADD_FAILURE() << c.nTrieda;
    } catch (const EKolmar& e) {
      EXPECT_EQ(e.Text(), c.sText);
    }
  }
}

// A record saved inside a longer transaction (a posting's journal lines) learns its
// row's new version with the commit: saved again in the same transaction it is not
// taken for another user's change, after the commit it holds the stored version,
// and after a rollback the version it had, which the row has again.
TEST(SYS_Zaznam, AVersionWithinALongerTransaction) {
  TKlient k;
  const int nCS = k.Cislo("P00001");
  const auto verzia = [&] {
    return k.s.owner.Value(QStringLiteral("SELECT cast(ts AS bigint) FROM ksz.subjekty WHERE cislo_subjektu = :cs"),
                           {{QStringLiteral("cs"), nCS}})
        .toLongLong();
  };
  THookedZaznam z;
  ASSERT_TRUE(z.FRetrieve(nCS)) << k.s.Messages().toStdString();
  const qint64 nPred = z.nTS;
  const QString sObecPred = k.Stav(nCS).section(QLatin1Char('|'), 2, 2);
  const auto zmen = [&](const char* sObec) {
    z.Hlavicka.Edit();
    z.Pole("obec").SetAsString(QString::fromUtf8(sObec));
    return z.FUpdate(true);
  };
  for (const bool bCommit : {false, true}) {
    SCOPED_TRACE(bCommit ? "committed" : "rolled back");
    SYS_Error->Reset();
    const qint64 nZaciatok = z.nTS;
    const bool bOk = SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba !"), [&] {
      ASSERT_TRUE(zmen("Nitra")) << k.s.Messages().toStdString();
      ASSERT_TRUE(zmen("Žilina")) << k.s.Messages().toStdString();
      EXPECT_EQ(z.nTS, nZaciatok);
      if (!bCommit)
        throw EKolmar(QStringLiteral("Zrušené !"));
    });
    EXPECT_EQ(bOk, bCommit);
    EXPECT_EQ(z.nTS, verzia());
    EXPECT_EQ(k.Stav(nCS).section(QLatin1Char('|'), 2, 2), bCommit ? QStringLiteral("Žilina") : sObecPred);
  }
  EXPECT_NE(z.nTS, nPred);
  SYS_Error->Reset();
  // Saved on its own again, the record holds the version the commit read.
  ASSERT_TRUE(zmen("Trnava")) << k.s.Messages().toStdString();
  EXPECT_EQ(z.nTS, verzia());
}
