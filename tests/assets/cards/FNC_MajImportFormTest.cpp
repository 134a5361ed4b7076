#include "assets/cards/FNC_MajImportForm.h"
#include "assets/cards/MAJ_KartyPrehlad.h"
#include "assets/MajetokKlient.h"

#include "support/JednoducheUctovnictvo.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// The import's dialog opens in any year (the client here in its second), offers only
// the older program of the client's kind of books and takes the folder as typed; the
// run is refused as not offered and writes nothing.
TEST(FNC_MajImportForm, OffersTheProgramOfTheBooksAndImportsNothing) {
  for (const bool bJU : {false, true}) {
    SCOPED_TRACE(bJU ? "single entry" : "double entry");
    TMajetokKlient t;
    std::unique_ptr<TJednoducheUctovnictvo> pJU;
    if (bJU)
      pJU = std::make_unique<TJednoducheUctovnictvo>();
    const QString sPred = t.Text(S("SELECT count(*) FROM ksz.subjekty"));
    const QString sLog = t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaImport, {}, [bJU](TFNC_ParamForm& p) {
      auto& d = dynamic_cast<TFNC_MajImportForm&>(p);
      EXPECT_EQ(d.windowTitle(), S("Import kariet majetku z programu KOLMAR1-2"));
      auto* pT1 = d.findChild<QRadioButton*>(S("rbtT1"));
      auto* pT2 = d.findChild<QRadioButton*>(S("rbtT2"));
      ASSERT_TRUE(pT1 && pT2);
      EXPECT_EQ(pT1->text(), S("import z programu KOLMAR1 (jednoduché účtovníctvo)"));
      EXPECT_EQ(pT2->text(), S("import z programu KOLMAR2 (podvojné účtovníctvo, mzdy a personalistika)"));
      EXPECT_EQ(pT1->isChecked(), bJU);
      EXPECT_EQ(pT1->isEnabled(), bJU);
      EXPECT_EQ(pT2->isChecked(), !bJU);
      EXPECT_EQ(pT2->isEnabled(), !bJU);
      ASSERT_TRUE(TKlavesnica::Zobraz(d));
      TKlavesnica::Napis(d.DBAdresar, S("/home/uctovnicka/kolmar/Firma"), TKlavesnica::TOdchod::Tab);
      d.btnOKClick();
      EXPECT_EQ(d.tblParams.FieldByName(S("ADRESAR")).AsString(), S("/home/uctovnicka/kolmar/Firma"));
      d.hide();
    });
    EXPECT_TRUE(sLog.contains(S("Tento import nie je podporovaný !"))) << sLog.toStdString();
    EXPECT_EQ(t.Text(S("SELECT count(*) FROM ksz.subjekty")), sPred);
  }
}
