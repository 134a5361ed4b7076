#include "invoices/issued/UCT_EpohIneForm.h"

#include "EpohIneClient.h"
#include "invoices/issued/UCT_EpohIneZaznam.h"
#include "support/QStringPrint.h"
#include "support/ScrollAreaCut.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// "partner VS dodanie pripad vyhotovenie ucet" as 1 (locked) or 0.
QString Zamky(TUCT_EpohIneForm& f) {
  QStringList a;
  for (QWidget* p : QList<QWidget*>{f.DBPartner_refer, f.DBParznak, f.DBD_dodania, f.DBD_vyhotovenia, f.DBD_evidencie,
                                    f.DBUcet_faktury_refer})
    a << (TEpohClient::Zamknuty(p) ? QStringLiteral("1") : QStringLiteral("0"));
  return a.join(QLatin1Char(' '));
}

QStringList Stlpce(TSYS_Grid& g) {
  QStringList a;
  for (int nCol : g.VisibleColumns())
    a << g.Model().headerData(nCol, Qt::Horizontal, Qt::DisplayRole).toString();
  return a;
}

} // namespace

// A saved document with lines, shown: the line grid's columns, its payment state, all
// editors inside their panels, the control-statement block, a picture of the window.
// A paired payment locks partner and symbol; a posted document locks them, the dates
// and the receivables account, refuses its lines and lets its header be edited after
// a notice.
TEST(UCT_EpohIneForm, ShowsTheDocumentAndLocksWhatPaymentsAndPostingFix) {
  TEpohIneClient c;
  TUCT_EpohIneZaznam z;
  z.Vytvor();
  const int n = c.Doklad(z, {{"100", true}, {"50"}, {"19.90", true}}, {c.nVynos648, c.nVynos602, c.nVynos602});
  ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();

  TUCT_EpohIneForm f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Iné pohľadávky"));
  ASSERT_TRUE(f.FRetrieve(n)) << c.t.s.Messages().toStdString();
  f.resize(1200, 900);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(Stlpce(*f.RDevGrid),
            QStringList({"R.", "Text riadku", "Kód", "MJ", "Množstvo", "Jedn. cena", "Suma riadku", "DPH", "Účet", "Útv.",
                         "Okr.", "Jedn. cena TM", "Suma riadku TM", "DPH TM", "Kód KV"}));
  EXPECT_EQ(f.Polozka.RecordCount(), 3);
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("p_icdph")).AsString(), QStringLiteral("SK2020123456"));
  EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
  EXPECT_TRUE(f.lblKV->isVisible());
  EXPECT_TRUE(f.DBUcet_faktury_refer->isVisible());
  EXPECT_FALSE(f.DBNeuhr_suma2->isEnabled()) << "typed only for the open documents of a closed year";
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0 0 0 0"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ina-pohladavka.png"))));

  c.t.ParovanaUhrada100(n);
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Čiastočne uhradený"));
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0 0 0 0"));

  c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("d"), n}});
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 1 1 1 1"));
  EXPECT_FALSE(f.FCanEdit(true));
  EXPECT_EQ(f.sCanEditMessage, QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! "
                                              "Pred opravou doklad najskôr stornujte !"));
  const int nPred = int(c.t.s.prompter.aMessages.size());
  EXPECT_TRUE(f.FCanEdit(false));
  EXPECT_EQ(c.t.s.MessageTexts().mid(nPred),
            QStringList({QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! "
                                        "Pred celkovou opravou doklad najskôr stornujte !")}));
}

// A year that keeps no control statement hides its block; the payment state of a
// document of total 0 reads "Uhradený" once saved and "Neuhradený" while new.
TEST(UCT_EpohIneForm, HidesTheControlStatementAndNamesTheStateOfAZeroDocument) {
  TEpohIneClient c(true, "XX|XX|XX|XX|A1|A1|XX|XX|N");
  TUCT_EpohIneForm f;
  f.show();
  QApplication::processEvents();
  EXPECT_FALSE(f.lblKV->isVisible());
  // The control-statement editors of header and line.
  int nKV = 0;
  for (QWidget* p : f.findChildren<QWidget*>())
    if (auto* pEditor = dynamic_cast<TSYS_DataEditor*>(p))
      for (const char* s : {"kod_kv", "datum_kv", "dodatocne_kv", "por_cislo_faktury"})
        if (pEditor->Link().FieldName().compare(QLatin1String(s), Qt::CaseInsensitive) == 0) {
          ++nKV;
          EXPECT_FALSE(p->isVisible()) << s;
        }
  EXPECT_EQ(nKV, 5);
  ASSERT_TRUE(f.FReset(TEpohIneClient::nZlozka)) << c.t.s.Messages().toStdString();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  c.t.Hlavicka(f.Doklad());
  ASSERT_TRUE(f.FResetPolozka()) << c.t.s.Messages().toStdString();
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency());
  ASSERT_TRUE(f.FUpdate(true)) << c.t.s.Messages().toStdString();
  ASSERT_TRUE(f.FRetrieve(f.nCislo_subjektu));
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Uhradený"));
}

// The form's handlers fill what follows a choice: a partner with 30 days brings the
// due date and its VAT number, which go again when the partner is cleared; leaving
// the event date of a new document without a symbol gives year, month and
// characters 5 to 8 of its number; the delivery date gives the control statement's
// date; quantity by unit price is the line's amount rounded half away from zero.
// The main currency chosen sets rate and units to 1, a foreign one empties them; the
// first line fixes the currency.
TEST(UCT_EpohIneForm, HandlersFillTheDependentFields) {
  TEpohIneClient c;
  TUCT_EpohIneForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TEpohIneClient::nZlozka)) << c.t.s.Messages().toStdString();
  const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), c.t.nPartner);
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 7, 15));
  EXPECT_EQ(pole("P_ICDPH").AsString(), QStringLiteral("SK2020123456"));
  f.AfterClearCiselnik(QStringLiteral("partner"));
  EXPECT_TRUE(pole("P_ICDPH").AsString().isEmpty());
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), c.t.nPartner);

  pole("D_VYHOTOVENIA").SetAsDate(QDate(2026, 6, 3));
  f.DBD_vyhotoveniaExit();
  EXPECT_EQ(pole("D_EVIDENCIE").AsDate(), QDate(2026, 6, 3));
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 7, 3));
  EXPECT_EQ(pole("PARZNAK").AsString(), QStringLiteral("202606") + pole("REFER").AsString().mid(4, 4));
  EXPECT_EQ(pole("POR_CISLO_FAKTURY").AsString(), pole("PARZNAK").AsString());
  pole("PARZNAK").Clear();
  pole("REFER").SetAsString(QStringLiteral("IP1"));
  f.DBD_vyhotoveniaExit();
  EXPECT_EQ(pole("PARZNAK").AsString(), QStringLiteral("202606"));
  pole("D_DODANIA").SetAsDate(QDate(2026, 6, 2));
  f.DBD_dodaniaExit();
  EXPECT_EQ(pole("DATUM_KV").AsDate(), QDate(2026, 6, 2));

  f.FillLookup(&f.Hlavicka, QStringLiteral("mena"), c.t.nCZK);
  EXPECT_TRUE(pole("KURZ").IsNull() && pole("POCET_MENY").IsNull() && pole("DATUM_KURZU").IsNull());
  EXPECT_TRUE(f.DBJedn_cena_cm->isVisibleTo(&f));
  f.FillLookup(&f.Hlavicka, QStringLiteral("mena"), c.t.nEUR);
  EXPECT_EQ(pole("KURZ").AsCurrency(), Currency(1));
  EXPECT_EQ(pole("POCET_MENY").AsCurrency(), Currency(1));
  EXPECT_EQ(pole("DATUM_KURZU").AsDate(), QDate(2026, 6, 3));
  EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(f.DBMena_refer));

  pole("NAZOV").SetAsString(QStringLiteral("Náhrada škody"));
  ASSERT_TRUE(f.FResetPolozka()) << c.t.s.Messages().toStdString();
  EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(f.DBMena_refer));
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("TEXT_R")).AsString(), QStringLiteral("Náhrada škody"));
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("KOD_KV")).AsString(), pole("KOD_KV").AsString());
  f.Polozka.FieldByName(QStringLiteral("MNOZSTVO")).SetAsCurrency(Currency(7));
  f.Polozka.FieldByName(QStringLiteral("JEDN_CENA")).SetAsCurrency(Currency(QStringLiteral("0.145")));
  f.DBMnozstvoExit();
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency(), Currency(QStringLiteral("1.02")));
  ASSERT_TRUE(f.FUpdate(true)) << c.t.s.Messages().toStdString();
  EXPECT_EQ(c.t.Text(QStringLiteral("SELECT jedn_cena_cm::numeric(19,4) || ' ' || suma_r_cm::numeric(19,2) FROM "
                                    "ksz.pohladavky_polozka WHERE cislo_subjektu = :d"),
                     f.nCislo_subjektu),
            QStringLiteral("0.1450 1.02"));
}
