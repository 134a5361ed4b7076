#include "money/BankaClient.h"
#include "money/bank/UCT_BankaForm.h"
#include "support/Klavesnica.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QTest>
#include <gtest/gtest.h>

// A code list the session cannot read while a statement is open in its window: the
// right to read it is taken from the application's role by the owner's connection,
// as a database administrator might, and given back.
namespace {

struct TOkno {
  TBankaClient t;
  TUCT_BankaForm f;
  TOkno() {
    t.s.Ucet(QStringLiteral("604001"), 2025);
    t.s.Ucet(QStringLiteral("518001"), 2025);
  }
  bool Otvor() {
    if (!f.FReset(t.nZlozkaEUR))
      return false;
    f.resize(1200, 700);
    return TKlavesnica::Zobraz(f);
  }
  // A line typed by keys up to the account's code, left by Tab.
  void Riadok(const char* sUcet) {
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    TKlavesnica::Napis(f.DBOperacia, QStringLiteral("+"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBDatum_o, QStringLiteral("15.6."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBPartner_refer, QStringLiteral("P0001"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("120"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBUcet_refer, QString::fromLatin1(sUcet), TKlavesnica::TOdchod::Tab);
  }
  QString Pole(const char* s) { return f.Polozka.FieldByName(QString::fromLatin1(s)).AsString(); }
  // The statements of the folder and their lines as stored: "statement:line|account;...".
  QString Ulozene() {
    return t.Text(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', s.nazov, p.riadok, u.refer), ';' "
                                 "ORDER BY h.cislo_subjektu, p.riadok), '') FROM ksz.bankove_vypisy_hlavicka h "
                                 "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                                 "LEFT JOIN ksz.bankove_vypisy_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                                 "LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet WHERE s.zlozka = :d"),
                  t.nZlozkaEUR);
  }
};

} // namespace

// A code typed when the register cannot be read: the look-up says what it could not
// read, fills nothing, and the line keeps what was typed into it; once the right is
// back, the same code typed again is found and the line is saved as typed.
TEST(UCT_BankaZoznam, CodeTypedWhileTheRegisterCannotBeReadIsToldAndTheLineKeepsWhatWasTyped) {
  TOkno o;
  ASSERT_TRUE(o.Otvor()) << o.t.s.Messages().toStdString();
  TKlavesnica::Napis(o.f.DBNazov, QStringLiteral("Jún"), TKlavesnica::TOdchod::Tab);
  o.Riadok("604001");
  TKlavesnica::Skratka(&o.f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(o.Ulozene(), QStringLiteral("Jún|1|604001")) << o.t.s.Messages().toStdString();

  o.t.s.AsOwner(QStringLiteral("REVOKE SELECT ON ksz.subjekty FROM app"));
  // The partners and the accounts, read whole with the first line, are kept by the
  // session: only the VAT codes, not looked up yet, are asked.
  o.Riadok("518001");
  EXPECT_EQ(o.Pole("ucet_refer"), QStringLiteral("518001"));
  TKlavesnica::Napis(o.f.DBSadzba_refer, QStringLiteral("920"), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(o.t.s.MessageTexts(),
            QStringList{QStringLiteral("Chyba pri výbere zložky !\r\rChybové hlásenie:\rpermission denied for table subjekty")});
  EXPECT_EQ(o.f.Polozka.State(), TDataSetState::Insert);
  EXPECT_EQ(o.Pole("sadzba") + QLatin1Char('|') + o.f.DBSadzba_refer->text(), QStringLiteral("|920"));
  EXPECT_EQ(o.Pole("partner_refer") + QLatin1Char('|') + o.Pole("suma_r"), QStringLiteral("P0001|120"));
  EXPECT_EQ(o.Ulozene(), QStringLiteral("Jún|1|604001"));

  o.t.s.AsOwner(QStringLiteral("GRANT SELECT ON ksz.subjekty TO app"));
  TKlavesnica::Napis(o.f.DBSadzba_refer, QStringLiteral("920"), TKlavesnica::TOdchod::Tab);
  EXPECT_EQ(o.Pole("sadzba_refer"), QStringLiteral("920"));
  TKlavesnica::Skratka(&o.f, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(o.Ulozene(), QStringLiteral("Jún|1|604001;Jún|2|518001"));
  EXPECT_EQ(o.t.s.MessageTexts().size(), 1) << o.t.s.Messages().toStdString();
}

// A new statement asked for (Alt+N) when the lists' stamps cannot be read: the form
// says which list it could not read, begins no statement, none half-filled, saves
// nothing and shows the statement it showed before; once the right is back, the next
// Alt+N begins one filled as a statement begun with every list readable, and it is
// saved as typed.
TEST(UCT_BankaZoznam, NewStatementWhileAListCannotBeReadIsNotBegunHalfFilled) {
  TOkno o;
  ASSERT_TRUE(o.Otvor()) << o.t.s.Messages().toStdString();
  const auto hlavicka = [&o] {
    QStringList a;
    for (const char* s : {"refer", "datum", "ucet_refer", "mena_refer", "kurz", "datum_kurzu"})
      a << o.f.Hlavicka.FieldByName(QString::fromLatin1(s)).AsString();
    return a.join(QLatin1Char('|'));
  };
  const QString sNovy = hlavicka();
  ASSERT_TRUE(o.f.Hlavicka.State() == TDataSetState::Insert && !sNovy.contains(QStringLiteral("||")))
      << sNovy.toStdString();
  TKlavesnica::Napis(o.f.DBNazov, QStringLiteral("Jún"), TKlavesnica::TOdchod::Tab);
  o.Riadok("604001");
  TKlavesnica::Skratka(&o.f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(o.Ulozene(), QStringLiteral("Jún|1|604001")) << o.t.s.Messages().toStdString();
  const int nJun = o.f.nCislo_subjektu;
  const QString sJun = hlavicka();

  o.t.s.AsOwner(QStringLiteral("REVOKE SELECT ON ksz.verzie_zoznamov FROM app"));
  TKlavesnica::Skratka(&o.f, Qt::Key_N, Qt::AltModifier);
  const QStringList aSpravy = o.t.s.MessageTexts();
  ASSERT_FALSE(aSpravy.isEmpty());
  EXPECT_EQ(aSpravy.last(), QStringLiteral("Chyba pri pridaní nového záznamu !\r\rChybové hlásenie:\r"
                                           "Číselník sa nepodarilo načítať: permission denied for table verzie_zoznamov"));
  // The statement shown before is shown again, whole: its header and its line.
  EXPECT_EQ(o.f.Hlavicka.State(), TDataSetState::Browse) << hlavicka().toStdString();
  EXPECT_EQ(o.f.nCislo_subjektu, nJun);
  EXPECT_EQ(hlavicka(), sJun);
  EXPECT_EQ(o.f.Polozka.RecordCount(), 1);
  EXPECT_EQ(o.Pole("ucet_refer"), QStringLiteral("604001"));
  EXPECT_EQ(o.Ulozene(), QStringLiteral("Jún|1|604001"));

  o.t.s.AsOwner(QStringLiteral("GRANT SELECT ON ksz.verzie_zoznamov TO app"));
  const qsizetype nSprav = o.t.s.MessageTexts().size();
  TKlavesnica::Skratka(&o.f, Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(o.f.Hlavicka.State(), TDataSetState::Insert) << o.t.s.Messages().toStdString();
  const QString sDruhy = hlavicka();
  EXPECT_EQ(sDruhy.section(QLatin1Char('|'), 1), sNovy.section(QLatin1Char('|'), 1));
  EXPECT_NE(sDruhy.section(QLatin1Char('|'), 0, 0), QString());
  TKlavesnica::Napis(o.f.DBNazov, QStringLiteral("Júl"), TKlavesnica::TOdchod::Tab);
  o.Riadok("518001");
  TKlavesnica::Skratka(&o.f, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(o.Ulozene(), QStringLiteral("Jún|1|604001;Júl|1|518001"));
  EXPECT_EQ(o.t.s.MessageTexts().size(), nSprav) << o.t.s.Messages().toStdString();
}
