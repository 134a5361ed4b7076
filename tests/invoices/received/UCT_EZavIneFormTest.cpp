#include "invoices/received/UCT_EZavIneForm.h"

#include "EZavIneClient.h"
#include "invoices/received/UCT_EZavIneZaznam.h"
#include "ZamkyEditorov.h"
#include "support/QStringPrint.h"
#include "support/ScrollAreaCut.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// "partner VS dodanie vyhotovenie evidencia splatnost účet mena" as 1 (locked) or 0.
QString ZamkyHlavicky(TUCT_EZavIneForm& f) {
  return Zamky({f.DBPartner_refer, f.DBParznak, f.DBD_dodania, f.DBD_vyhotovenia, f.DBD_evidencie, f.DBD_splatnosti,
                f.DBUcet_faktury_refer, f.DBMena_refer});
}

// Double-entry books while it lives: the form shows the payable account.
struct TPodvojneUctovnictvo {
  const bool bPU = SYS_Global->IsPU();
  TPodvojneUctovnictvo() { SYS_Global->SetPU(true); }
  ~TPodvojneUctovnictvo() { SYS_Global->SetPU(bPU); }
};

} // namespace

// A saved other payable shown: its caption, payment state, the line grid's columns,
// the control-statement codes of other payables, all its editors inside their
// panels, a picture of the window. The currency is fixed once the document exists;
// a posted document locks partner, symbol, dates and account (the due date stays),
// refuses its lines and lets its header be edited after a notice.
TEST(UCT_EZavIneForm, ShowsThePayableAndLocksWhatPostingFixes) {
  TEZavIneClient c;
  const TPodvojneUctovnictvo pu;
  const int n = c.Zavazok({{"100", true, "1", 0, c.nMaterial}, {"45.50", false, "", 0, c.nSluzby}});
  ASSERT_GT(n, 0) << c.t.s.Messages().toStdString();

  TUCT_EZavIneForm f;
  EXPECT_EQ(f.objectName(), QStringLiteral("UCT_EZavIneForm"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Iné záväzky"));
  ASSERT_TRUE(f.FRetrieve(n)) << c.t.s.Messages().toStdString();
  f.resize(1280, 900);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  EXPECT_EQ(f.Polozka.RecordCount(), 2);
  EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
  QStringList aNadpisy;
  for (const TExportColumn& s : f.RDevGrid->Columns())
    aNadpisy << s.sCaption;
  EXPECT_EQ(aNadpisy, QStringList({"R.", "Text riadku", "Kód", "Ods.", "MJ", "Množstvo", "Jedn. cena", "Suma riadku",
                                   "DPH", "Účet", "Útv.", "Okr.", "Jedn. cena TM", "Suma riadku TM", "DPH TM",
                                   "Kód KV"}));
  QStringList aKody;
  for (int i = 0; i < f.DBKod_kv->count(); ++i)
    aKody << f.DBKod_kv->itemData(i).toString().left(2);
  EXPECT_EQ(aKody, QStringList({"XX", "B1", "B2", "B3"}));
  EXPECT_EQ(ZamkyHlavicky(f), QStringLiteral("0 0 0 0 0 0 0 1"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-iny-zavazok.png"))));

  c.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                   {{QStringLiteral("d"), n}});
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(ZamkyHlavicky(f), QStringLiteral("1 1 1 1 1 0 1 1"));
  EXPECT_FALSE(f.FCanEdit(true));
  EXPECT_EQ(f.sCanEditMessage, QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! "
                                              "Pred opravou doklad najskôr stornujte !"));
  const int nPred = int(c.t.s.prompter.aMessages.size());
  EXPECT_TRUE(f.FCanEdit(false));
  EXPECT_EQ(c.t.s.MessageTexts().mid(nPred),
            QStringList({QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! "
                                        "Pred celkovou opravou doklad najskôr stornujte !")}));
}

// The form's handlers on a new payable: the partner brings its bank data, VAT number
// and code; leaving the issue date moves the receipt date to it and the due date two
// weeks on; leaving the delivery date sets the control statement's date; an empty
// symbol takes the serial number's digits. A new line takes the book text and code,
// a VAT code proposes the full deduction, the deduction menu writes its digit. A
// shown save of a line of section "B2" without VAT code warns of nothing.
TEST(UCT_EZavIneForm, HandlersFillTheDependentFields) {
  TEZavIneClient c;
  TUCT_EZavIneForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TEZavIneClient::nZlozka)) << c.t.s.Messages().toStdString();
  const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
  const auto riadok = [&f](const char* s) -> TSYS_Field& { return f.Polozka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), c.t.nPartner);
  EXPECT_EQ(QStringList({pole("P_ICDPH").AsString(), pole("P_IBAN").AsString(), pole("KOD_KV").AsString()}),
            QStringList({"SK2020123456", TEZavClient::sIBAN, "B3"}));
  pole("D_VYHOTOVENIA").SetAsDate(QDate(2026, 6, 3));
  f.DBD_vyhotoveniaExit();
  EXPECT_EQ(pole("D_EVIDENCIE").AsDate(), QDate(2026, 6, 3));
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 17));
  pole("D_DODANIA").SetAsDate(QDate(2026, 6, 3));
  f.DBD_dodaniaExit();
  EXPECT_EQ(pole("DATUM_KV").AsDate(), QDate(2026, 6, 3));
  pole("POR_CISLO_FAKTURY").SetAsString(QStringLiteral("FV-2025/0042"));
  f.DBPor_cislo_fakturyExit();
  EXPECT_EQ(pole("PARZNAK").AsString(), QStringLiteral("20250042"));

  pole("NAZOV").SetAsString(QStringLiteral("Nájom"));
  ASSERT_TRUE(f.FResetPolozka()) << c.t.s.Messages().toStdString();
  EXPECT_EQ(riadok("TEXT_R").AsString() + QLatin1Char(' ') + riadok("KOD_KV").AsString(), QStringLiteral("Nájom B3"));
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), c.t.nKod20);
  EXPECT_EQ(riadok("ODSEK").AsString(), QStringLiteral("1"));
  ASSERT_EQ(f.PopupOds->actions().size(), 3);
  QAction* pOds2 = f.PopupOds->findChild<QAction*>(QStringLiteral("mniOds2"));
  ASSERT_TRUE(pOds2);
  pOds2->trigger();
  EXPECT_EQ(riadok("ODSEK").AsString(), QStringLiteral("2"));

  f.FillLookup(&f.Polozka, QStringLiteral("ucet"), c.nSluzby);
  f.Polozka.FieldByName(QStringLiteral("SADZBA")).Clear();
  riadok("KOD_KV").SetAsString(QStringLiteral("B2"));
  riadok("SUMA_R").SetAsCurrency(Currency(300));
  const int nPred = int(c.t.s.prompter.aMessages.size());
  ASSERT_TRUE(f.FUpdate(true)) << c.t.s.Messages().toStdString();
  EXPECT_EQ(c.t.s.MessageTexts().mid(nPred), QStringList());
  EXPECT_EQ(c.t.Invarianty(f.nCislo_subjektu), QString());
}
