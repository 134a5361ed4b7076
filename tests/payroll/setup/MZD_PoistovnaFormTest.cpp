#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// An insurer typed into its shown form as a user types it and saved with Alt+U:
// the class (918 health, 921 supplementary pension insurers), the fields typed in
// the order of the form, each left by Tab or Enter as the case says, and what the
// save leaves: the first message (empty: saved), the editor that then has the
// focus, and the insurer's row (empty: none).
struct TPripad {
  const char* sNazov;
  int nTrieda;
  QList<std::pair<const char*, const char*>> aPolia;
  const char *sSprava, *sFokus, *sRiadok;
};

} // namespace

TEST(MZD_PoistovnaForm, TypedInsurersAndTheirBankConnection) {
  const TPripad aPripady[] = {
      {"account without a bank", 918,
       {{"refer", "25"}, {"pobocka", "01"}, {"nazov", "Dôvera"}, {"ucet", "2612345607"}},
       "Kód banky je povinný údaj !", "DBbanka_refer", ""},
      {"account and bank: the IBAN is built", 918,
       {{"refer", "24"}, {"pobocka", "02"}, {"nazov", "VšZP"}, {"platitel", "123456"}, {"ucet", "2612345607"},
        {"DBbanka_refer", "1100"}},
       "", "", "24|02|VšZP|123456|2612345607|1100|SK9811000000002612345607"},
      {"an IBAN failing its check", 918,
       {{"refer", "27"}, {"pobocka", "01"}, {"nazov", "Union"}, {"iban", "SK9911000000002612345607"}},
       "*", "iban", ""},
      {"a health insurer without a branch", 918, {{"refer", "26"}, {"nazov", "Union"}},
       "Pobočka je povinný údaj !", "pobocka", ""},
      {"a pension insurer has no branch, neither account nor IBAN", 921, {{"refer", "01"}, {"nazov", "Stabilita"}},
       "", "", "01||Stabilita|"},
      {"a pension insurer's account number failing its check", 921,
       {{"refer", "02"}, {"nazov", "Tatra"}, {"ucet", "2612345608"}, {"DBbanka_refer", "1100"}}, "*", "ucet", ""},
  };
  int nPripad = 0;
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    const TKlavesnica::TOdchod odchod = TKlavesnica::Odchody().at(nPripad++ % 2);
    TClientSession t;
    // The clerk types the insurers into a firm that has none yet.
    t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = 918"));
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(k.nTrieda, p));
    ASSERT_TRUE(p->FReset(k.nTrieda));
    p->resize(700, 420);
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    for (const auto& [sEditor, sText] : k.aPolia) {
      QWidget* pEditor = p->findChild<QWidget*>(S(sEditor));
      ASSERT_NE(pEditor, nullptr) << sEditor;
      TKlavesnica::Napis(pEditor, S(sText), odchod);
    }
    if (nPripad == 2) {
      EXPECT_TRUE(p->grab().save(QDir::temp().filePath(S("kolmarx-zdravotna-poistovna.png"))));
    }
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    const QString sTabulka = k.nTrieda == 918 ? S("ksz.mzd_zp") : S("ksz.mzd_ddp");
    const QString sRiadok =
        t.owner
            .Value(S("SELECT concat_ws('|', s.refer, %1, s.nazov, %2, t.ucet, b.refer, t.iban) FROM ksz.subjekty s "
                     "JOIN %3 t USING (cislo_subjektu) LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = t.banka "
                     "WHERE s.zlozka = :z")
                       .arg(k.nTrieda == 918 ? S("t.pobocka") : S("''"), k.nTrieda == 918 ? S("t.platitel") : S("''"),
                            sTabulka),
                   {{S("z"), k.nTrieda}})
            .toString();
    EXPECT_EQ(sRiadok, S(k.sRiadok));
    if (!*k.sSprava) {
      EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
    } else {
      EXPECT_NE(p->Hlavicka.State(), TDataSetState::Browse);
      ASSERT_FALSE(t.MessageTexts().isEmpty());
      if (QString(S(k.sSprava)) != QLatin1String("*")) {
        EXPECT_EQ(t.MessageTexts().first(), S(k.sSprava));
      }
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), S(k.sFokus));
    }
    p->FCancel(false);
    p->hide();
  }
}
