/*
 * Saves tax identifications of class 60 into ksz.evidencia_dic and checks what is refused, what
 * gets locked and which rates come back. The refusal and rate tests write through the client
 * session's NovyZaznam, while the other two drive the form itself. Each test creates its
 * TVatClient before any form, so the form is destroyed first, and results are read back by SQL
 * rather than from the object that saved them.
 */
#include "vat/VatClient.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "vat/UCT_EvidDICForm.h"
#include "vat/UCT_SadzbaDPH.h"

#include <QDir>
#include <QGroupBox>
#include <gtest/gtest.h>

namespace {
// The folder goes with class number 60 in each NovyZaznam call and is what FReset takes to start a
// new entry in the form.
constexpr int nZlozkaDIC = 360;
} // namespace

// An identification needs its type, a partner's its partner, and every one its IČ
// DPH; nothing is written while one is missing.
TEST(UCT_EvidDICForm, TheThreeRefusals) {
  TVatClient t;
  // The first case has to empty typ explicitly, because an entry that leaves it out starts as V.
  // The third case relies on that default and so reaches the check of the IČ DPH.
  struct {
    const char* sNazov;
    QList<std::pair<QString, QVariant>> aPolia;
    const char* sSprava;
  } cases[] = {
      {"bez typu", {{QStringLiteral("refer"), QStringLiteral("SK2020000001")}, {QStringLiteral("typ"), QString()}},
       "Typ je povinný údaj !"},
      {"partner chýba", {{QStringLiteral("refer"), QStringLiteral("SK2020000001")}, {QStringLiteral("typ"), QStringLiteral("P")}},
       "Obchodný partner je povinný údaj !"},
      {"bez IČ DPH", {{QStringLiteral("nazov"), QStringLiteral("2020000001")}}, "IČ DPH je povinný údaj !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    EXPECT_EQ(t.s.NovyZaznam(60, nZlozkaDIC, c.aPolia), 0);
    // Messages pile up over the three cases, so only the last one belongs to the save just
    // refused.
    EXPECT_EQ(t.s.prompter.aMessages.last().sText, QString::fromUtf8(c.sSprava));
  }
  // Counted once after the loop, so a row left by any of the three refusals would show here.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.evidencia_dic")), QStringLiteral("0"));
  // The counterpart of the refusals: number and IČ DPH alone are enough, with neither type nor
  // partner given.
  EXPECT_GT(t.s.NovyZaznam(60, nZlozkaDIC,
                           {{QStringLiteral("refer"), QStringLiteral("SK2020000001")},
                            {QStringLiteral("nazov"), QStringLiteral("2020000001")}}),
            0)
      << t.s.Messages().toStdString();
  // A firm's own entry has a NULL partner, and joining NULL with || would make the whole text
  // NULL, hence the '-'. The result V- proves both the default type and the empty partner.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT typ || coalesce(partner::text, '-') FROM ksz.evidencia_dic")), QStringLiteral("V-"));
}

// A new entry may be a partner's; back to the firm's own it drops the partner. Once
// saved, its type and partner stay, its numbers, rates and note do not.
TEST(UCT_EvidDICForm, TypeAndPartnerAreFixedOnceSaved) {
  TVatClient t;
  TUCT_EvidDICForm f;
  f.show();
  ASSERT_TRUE(f.FReset(nZlozkaDIC));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("typ")).AsString(), QStringLiteral("V"));
  EXPECT_FALSE(f.DBTyp->Link().ReadOnly());
  f.Hlavicka.FieldByName(QStringLiteral("typ")).SetAsString(QStringLiteral("P"));
  EXPECT_FALSE(f.DBPartner_refer->Link().ReadOnly());
  f.Hlavicka.FieldByName(QStringLiteral("partner")).SetAsInteger(t.nPartner);
  f.Hlavicka.FieldByName(QStringLiteral("partner_refer")).SetAsString(QStringLiteral("P0001"));
  // Going back to V has to clear the partner's number and its displayed code together and lock the
  // field again; otherwise a firm's own entry could be saved with a leftover partner.
  f.Hlavicka.FieldByName(QStringLiteral("typ")).SetAsString(QStringLiteral("V"));
  EXPECT_TRUE(f.Hlavicka.FieldByName(QStringLiteral("partner")).IsNull());
  EXPECT_TRUE(f.Hlavicka.FieldByName(QStringLiteral("partner_refer")).AsString().isEmpty());
  EXPECT_TRUE(f.DBPartner_refer->Link().ReadOnly());
  // The type comes before the partner again, as the switch to V emptied both partner fields. Only
  // the number is entered this time, not the code.
  f.Hlavicka.FieldByName(QStringLiteral("typ")).SetAsString(QStringLiteral("P"));
  f.Hlavicka.FieldByName(QStringLiteral("partner")).SetAsInteger(t.nPartner);
  f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("SK2020000002"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  const int nCislo = f.nCislo_subjektu;

  // A second form holds nothing from the first. The code P0001 was cleared there and never typed
  // again, so finding it here means that loading looks it up from the partner's number.
  TUCT_EvidDICForm g;
  g.show();
  ASSERT_TRUE(g.FRetrieve(nCislo));
  EXPECT_EQ(g.Hlavicka.FieldByName(QStringLiteral("partner_refer")).AsString(), QStringLiteral("P0001"));
  EXPECT_TRUE(g.DBTyp->Link().ReadOnly());
  EXPECT_TRUE(g.DBPartner_refer->Link().ReadOnly());
  EXPECT_TRUE(g.DBPartner_nazov->Link().ReadOnly());
  g.Hlavicka.Edit();
  // The lock must hold in edit state too, not just while the entry is being viewed.
  EXPECT_TRUE(g.DBTyp->Link().ReadOnly());
  g.Hlavicka.FieldByName(QStringLiteral("sadzba2")).SetAsCurrency(Currency(23));
  g.Hlavicka.FieldByName(QStringLiteral("poznamka")).SetAsString(QStringLiteral("overené"));
  ASSERT_TRUE(g.FUpdate(true)) << t.s.Messages().toStdString();
  // The comparison partner = :d prints as t when the stored partner is the client's, and the cast
  // to numeric(19,0) drops the decimals, so 23 reads as 23.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', typ, partner = :d, sadzba2::numeric(19,0), poznamka) "
                                  "FROM ksz.evidencia_dic"),
                   t.nPartner),
            QStringLiteral("P|t|23|overené"));
}

// The rate a document prints by rate type: its identification's own rate of that
// type (0 too), 0 for other types; without an identification the statutory rate, as
// the database function gives its default.
TEST(UCT_EvidDICForm, RateByTypeOfTheIdentification) {
  TVatClient t;
  // The middle rate is a deliberate 0: type 2 must then give 0 and not fall back to the statutory
  // 23, which shows that a stored zero counts as a rate.
  const int nDIC = t.s.NovyZaznam(60, nZlozkaDIC,
                                  {{QStringLiteral("refer"), QStringLiteral("SK2020000003")},
                                   {QStringLiteral("sadzba1"), 10},
                                   {QStringLiteral("sadzba2"), 0},
                                   {QStringLiteral("sadzba3"), 5}});
  ASSERT_GT(nDIC, 0) << t.s.Messages().toStdString();
  const QDate d(2026, 6, 1);
  struct {
    const char* sTyp;
    int nDIC, nSadzba;
  } cases[] = {{"1", nDIC, 10}, {"2", nDIC, 0}, {"3", nDIC, 5}, {"4", nDIC, 0}, {"0", nDIC, 0},
               {"1", 0, 19},    {"2", 0, 23},   {"0", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sTyp) + (c.nDIC > 0 ? " s DIČ" : " bez DIČ"));
    EXPECT_EQ(GetSadzbaDPH(QString::fromLatin1(c.sTyp), d, c.nDIC), c.nSadzba);
  }
  // With a NULL identification the function returns its third argument, 23; with nDIC and type 3
  // it returns the stored 5 and ignores that argument.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT ksz.f_get_dic_sadzba('2', NULL, 23)::numeric(19,0)::text")), QStringLiteral("23"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT ksz.f_get_dic_sadzba('3', :d, 23)::numeric(19,0)::text"), nDIC), QStringLiteral("5"));
}

// The three rates stand in their own group, which says what they are for.
TEST(UCT_EvidDICForm, RatesInTheirGroup) {
  TVatClient t;
  TUCT_EvidDICForm f;
  f.show();
  ASSERT_TRUE(f.FReset(nZlozkaDIC));
  QGroupBox* pSkupina = nullptr;
  for (QGroupBox* p : f.findChildren<QGroupBox*>())
    if (p->title() == QStringLiteral("Sadzby DPH pre tlač faktúr"))
      pSkupina = p;
  // Stops the test when no group bears the title, since the pointer is dereferenced next.
  ASSERT_NE(pSkupina, nullptr);
  QStringList aPolia;
  for (const TSYS_DBCalcEdit* p : pSkupina->findChildren<TSYS_DBCalcEdit*>())
    aPolia << p->objectName();
  // The lists are compared in order, so a rate field added, renamed or moved within the group
  // fails here as well.
  EXPECT_EQ(aPolia, (QStringList{QStringLiteral("sadzba1"), QStringLiteral("sadzba2"), QStringLiteral("sadzba3")}));
  // The picture goes to the directory named by KOLMARX_SHOTS, or to the temporary one when that is
  // unset; a directory that cannot be written to fails the test.
  f.resize(640, 380);
  EXPECT_TRUE(f.grab().save(QDir(qEnvironmentVariable("KOLMARX_SHOTS", QDir::tempPath()))
                                .filePath(QStringLiteral("evidencia_dic.png"))));
}
