#include "OperationsFixture.h"

#include "support/SMP_PartnerForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "support/ModalWindow.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/dialogs/SYS_VyberRokaForm.h"

#include <QComboBox>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The record form of the class 21 documents; "stav" is never taken over by a copy.
class TTestDokladForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TTestDokladForm() {
    Hlavicka.SQL = QStringList{
        QStringLiteral("SELECT ksz.smp_doklad.cislo_subjektu, subjekty.refer, subjekty.nazov, ksz.smp_doklad.datum, "
                       "ksz.smp_doklad.suma, ksz.smp_doklad.poznamka, ksz.smp_doklad.stav"),
        QStringLiteral("  FROM ksz.smp_doklad"),
        QStringLiteral("  JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_doklad.cislo_subjektu"),
        QStringLiteral(" WHERE ksz.smp_doklad.cislo_subjektu = :cislo_subjektu")};
    Hlavicka.InsertSQL = QStringList{
        QStringLiteral("INSERT INTO ksz.smp_doklad (cislo_subjektu, datum, suma, poznamka, stav) "
                       "VALUES (:cislo_subjektu, :datum, :suma, :poznamka, :stav)")};
    Hlavicka.ModifySQL = QStringList{
        QStringLiteral("UPDATE ksz.smp_doklad SET datum = :datum, suma = :suma, poznamka = :poznamka, stav = :stav "
                       "WHERE cislo_subjektu = :OLD_cislo_subjektu")};
    FormCreate();
  }
  bool FAcceptHlavicka(TSYS_DataSet&) override { return true; }
  bool FAfterReset() override {
    Hlavicka.FieldByName(QStringLiteral("stav")).Tag = -1;
    return true;
  }
};

// Partners whose form keeps the base rule: no record may be copied.
class TTestPartnerBezKopieForm : public TSMP_PartnerForm {
  Q_OBJECT
public:
  bool FAcceptHlavicka(TSYS_DataSet& QH) override { return TSYS_SubjektForm::FAcceptHlavicka(QH); }
};

// Partners of whom only those outside Trnava may be copied.
class TTestVyberovyPartnerForm : public TSMP_PartnerForm {
  Q_OBJECT
public:
  bool FAcceptHlavicka(TSYS_DataSet& QH) override {
    return QH.FieldByName(QStringLiteral("obec")).AsString() != QLatin1String("Trnava");
  }
};

const QString sKopirovat = QStringLiteral("Skutočne chcete spustiť kopírovanie záznamov ?");
const QString sUspech = QStringLiteral("Kopírovanie záznamov bolo úspešne dokončené !");
const QString sDatumy = QStringLiteral("Nezabudnite prosím opraviť dátumy na nových dokladoch, nakoľko boli "
                                       "vytvorené do iného obdobia !");
const QString sNeuspech = QStringLiteral("Kopírovanie záznamov bolo neúspešné, chybové hlásenie: \r\r");

// Selects the listed rows whose code is among aRefer.
void Select(TSYS_PrehladGridForm& prehlad, const QStringList& aRefer) {
  const int nRefer = prehlad.Hlavicka.FieldByName(QStringLiteral("refer")).Index();
  prehlad.DevGrid->SelectWhere(
      [&](int nRow) { return aRefer.contains(prehlad.Hlavicka.RowValue(nRow, nRefer).toString()); });
}

// Chooses year sRok in the year dialog the code opens next; fBefore runs before it closes.
void ChooseYear(const QString& sRok, std::function<void()> fBefore = {}) {
  OnModalWindow([sRok, fBefore](QWidget* pWindow) {
    auto* pForm = qobject_cast<TSYS_VyberRokaForm*>(pWindow);
    if (!pForm) {
      ADD_FAILURE() << "not the year dialog: " << pWindow->metaObject()->className();
      pWindow->close();
      return;
    }
    EXPECT_EQ(pForm->Rok(), SYS_Global->sRok) << "the working year is proposed";
    pForm->cmbRok->setCurrentIndex(pForm->cmbRok->findText(sRok));
    if (fBefore)
      fBefore();
    pForm->accept();
  });
}

// Closes and counts every modal window opened while it lives.
struct TModalCounter {
  QTimer timer;
  int nShown = 0;
  TModalCounter() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++nShown;
        pDialog->reject();
      }
    });
    timer.start(20);
  }
};

// Closes a record form whose save should have gone through; one still editing fails
// the test and is closed without saving.
void CloseForm(TSYS_SubjektForm& form) {
  if (form.Hlavicka.State() != TDataSetState::Browse) {
    ADD_FAILURE() << "the record was not saved";
    form.FCancel(false);
  }
  form.accept();
}

struct TKopia : TOperations {
  TKopia() { prompter.aMessages.clear(); }
  QStringList Kinds() const {
    QStringList a;
    for (const auto& m : prompter.aMessages)
      a << QString::number(int(m.kind)) + QLatin1Char(':') + m.sText;
    return a;
  }
};

} // namespace

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TTestDokladForm);
KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TTestPartnerBezKopieForm);
KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TTestVyberovyPartnerForm);

#include "SYS_PrehladKopiaTest.moc"

// Two documents copied into the next open year: the copies belong to that year, get
// the next codes of its numbering and the source's values except the field marked
// as never copied; the user is told and reminded of the dates.
TEST(SYS_PrehladKopia, IntoAnotherOpenYear) {
  TKopia t;
  const int nPrvy = t.AddDoklad(2026, QStringLiteral("F0005"), QStringLiteral("nákup"));
  t.AddDoklad(2026, QStringLiteral("F0006"), QStringLiteral("nevybraný"));
  const int nDruhy = t.AddDoklad(2026, QStringLiteral("F0007"), QStringLiteral("predaj"));
  t.AddDoklad(2027, QStringLiteral("F0001"));
  t.owner.Exec(QStringLiteral("UPDATE ksz.smp_doklad SET stav = 'R', suma = 10.1234 WHERE cislo_subjektu = :c"),
               {{QStringLiteral("c"), nPrvy}});
  t.owner.Exec(QStringLiteral("UPDATE ksz.smp_doklad SET datum = NULL WHERE cislo_subjektu = :c"),
               {{QStringLiteral("c"), nDruhy}});

  TTestDokladPrehlad prehlad;
  prehlad.nTriedaG = TOperations::nDoklady;
  prehlad.nZlozkaG = TOperations::nZlozkaDokladov;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  ASSERT_EQ(prehlad.Hlavicka.RecordCount(), 3);
  Select(prehlad, {QStringLiteral("F0005"), QStringLiteral("F0007")});
  t.prompter.Expect(QStringLiteral("Počet označených záznamov: 2\r\r") + sKopirovat, TAnswer::Yes);
  ChooseYear(QStringLiteral("2027"));
  prehlad.mniKopiaClick();

  EXPECT_EQ(t.Kinds(), QStringList({QStringLiteral("0:") + sUspech, QStringLiteral("1:") + sDatumy}));
  EXPECT_EQ(t.Codes(TOperations::nZlozkaDokladov), QStringList({QStringLiteral("2026:F0005"), QStringLiteral("2026:F0006"),
                                      QStringLiteral("2026:F0007"), QStringLiteral("2027:F0001"),
                                      QStringLiteral("2027:F0002"), QStringLiteral("2027:F0003")}));
  // Each copy against its source, by name.
  const TSYS_Result r = t.owner.Exec(QStringLiteral(
      "SELECT s.nazov, d.suma, d.poznamka, coalesce(to_char(d.datum, 'YYYY-MM-DD'), '-'), coalesce(d.stav, '-'), "
      "z.suma, z.poznamka, coalesce(to_char(z.datum, 'YYYY-MM-DD'), '-'), coalesce(z.stav, '-') "
      "FROM ksz.subjekty s JOIN ksz.smp_doklad d ON d.cislo_subjektu = s.cislo_subjektu "
      "JOIN ksz.subjekty zs ON zs.nazov = s.nazov AND zs.rok = 2026 "
      "JOIN ksz.smp_doklad z ON z.cislo_subjektu = zs.cislo_subjektu "
      "WHERE s.rok = 2027 AND s.refer <> 'F0001' ORDER BY s.refer"));
  ASSERT_EQ(r.RowCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(r.AsString(i, 0).toStdString());
    for (int nCol = 1; nCol <= 3; ++nCol)
      EXPECT_EQ(r.AsString(i, nCol), r.AsString(i, nCol + 4)) << nCol;
    EXPECT_EQ(r.AsString(i, 4), QStringLiteral("-")) << "stav is never copied";
  }
  EXPECT_EQ(r.AsString(0, 0), QStringLiteral("Doklad F0005"));
  EXPECT_EQ(prehlad.Hlavicka.RecordCount(), 3) << "the list of the working year was reloaded";
  EXPECT_EQ(t.module.TranCount(), 0);
}

// Whatever stops the copy, no copy stays: a target year without its row (removed
// while the user chose it), a class whose form keeps the base rule, and a record
// refused after another was already copied.
TEST(SYS_PrehladKopia, FailureCopiesNothing) {
  struct TCase {
    const char* sForm;      // trieda_form of class 9001
    bool bRokZmizne;        // class 21: the chosen year's row goes while the dialog is open
    const char* sChyba;
  };
  const TCase aCases[] = {
      {nullptr, true, "Cieľový rok 2027 pre nové záznamy ešte nie je otvorený !"},
      {"TTestPartnerBezKopieForm", false, "Kopírovanie záznamu nie je povolené !"},
      {"TTestVyberovyPartnerForm", false, "Kopírovanie záznamu nie je povolené !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sChyba);
    TKopia t;
    std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
    if (c.bRokZmizne) {
      t.AddDoklad(2026, QStringLiteral("F0001"));
      t.AddDoklad(2026, QStringLiteral("F0002"));
      pPrehlad = std::make_unique<TTestDokladPrehlad>();
      pPrehlad->nTriedaG = TOperations::nDoklady;
      pPrehlad->nZlozkaG = TOperations::nZlozkaDokladov;
      ChooseYear(QStringLiteral("2027"), [&t] { t.AsOwner(QStringLiteral("DELETE FROM ksz.uzavierky WHERE rok = 2027")); });
    } else {
      t.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_form = '%1' WHERE cislo_triedy = 9001")
                    .arg(QString::fromUtf8(c.sForm)));
      t.AddPartner(9001, QStringLiteral("P00001"), QStringLiteral("Nitra"));
      t.AddPartner(9001, QStringLiteral("P00002"), QStringLiteral("Trnava"));
      pPrehlad = std::make_unique<TSMP_PartnerPrehlad>();
      pPrehlad->nTriedaG = TOperations::nPartneri;
      pPrehlad->nZlozkaG = 9001;
    }
    ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false));
    const int nZlozka = pPrehlad->nZlozkaG;
    const QStringList aPred = t.Codes(nZlozka);
    pPrehlad->mniOznacClick();
    t.prompter.Expect(sKopirovat, TAnswer::Yes);
    pPrehlad->mniKopiaClick();
    EXPECT_EQ(t.Messages(), sNeuspech + QString::fromUtf8(c.sChyba));
    EXPECT_EQ(t.Codes(nZlozka), aPred);
    EXPECT_EQ(t.module.TranCount(), 0);
  }
}

// Records not kept by years are copied into the working year without the year
// dialog, into their own folder with its next codes; the answer No copies nothing,
// and no selection is refused at once.
TEST(SYS_PrehladKopia, ClassWithoutYears) {
  TKopia t;
  t.AddPartner(9001, QStringLiteral("P00001"));
  t.AddPartner(9001, QStringLiteral("P00002"));
  TSMP_PartnerPrehlad prehlad;
  prehlad.nTriedaG = TOperations::nPartneri;
  prehlad.nZlozkaG = 9001;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));

  prehlad.DevGrid->ClearSelection();
  prehlad.mniKopiaClick();
  EXPECT_EQ(t.Messages(), QStringLiteral("Nie sú označené žiadne záznamy !"));

  TModalCounter dialogs;
  Select(prehlad, {QStringLiteral("P00002")});
  t.prompter.aMessages.clear();
  t.prompter.Expect(sKopirovat, TAnswer::No);
  prehlad.mniKopiaClick();
  EXPECT_EQ(t.Codes(9001).size(), 2);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());

  // Grouped by town and all marked: the group row counts as marked and is skipped.
  prehlad.DevGrid->SetGroupIndex(prehlad.DevGrid->FindColumn(QStringLiteral("obec")), 0);
  prehlad.DevGrid->ExpandAll();
  prehlad.mniOznacClick();
  t.prompter.Expect(QStringLiteral("Počet označených záznamov: 3\r\r"), TAnswer::Yes);
  prehlad.mniKopiaClick();
  EXPECT_EQ(dialogs.nShown, 0);
  EXPECT_EQ(t.Kinds(), QStringList({QStringLiteral("0:") + sUspech}));
  EXPECT_EQ(t.Codes(9001), QStringList({QStringLiteral("2026:P00001"), QStringLiteral("2026:P00002"),
                                        QStringLiteral("2026:P00003"), QStringLiteral("2026:P00004")}));
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT string_agg(nazov, ',' ORDER BY refer) FROM ksz.subjekty "
                                         "WHERE refer IN ('P00003', 'P00004')")).toString(),
            QStringLiteral("Partner P00001,Partner P00002"));
  EXPECT_EQ(prehlad.Hlavicka.RecordCount(), 4) << "the list was reloaded";
}

// A new record in an overview of all folders: with one folder on offer the form
// starts in it at once; with several the user picks one, and the overview keeps it.
TEST(SYS_PrehladNovy, FolderOfNewRecord) {
  struct TCase {
    int nTrieda;
    bool bVyber;  // a second folder is on offer and the user picks "Iní partneri"
    int nZlozka;  // the new record's folder
  };
  const TCase aCases[] = {{TOperations::nDoklady, false, TOperations::nZlozkaDokladov}, {TOperations::nPartneri, true, 9003}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nTrieda);
    TKopia t;
    if (c.bVyber)
      t.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat) "
                               "VALUES (9003, 'Iní partneri', 9001, 'I###', 'A', NULL)"));
    std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
    if (c.nTrieda == TOperations::nDoklady)
      pPrehlad = std::make_unique<TTestDokladPrehlad>();
    else
      pPrehlad = std::make_unique<TSMP_PartnerPrehlad>();
    pPrehlad->nTriedaG = c.nTrieda;
    pPrehlad->nZlozkaG = 0;
    ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false));
    int nZlozkaFormulara = -1;
    QStringList aPonuka;
    const auto fForm = [&](QWidget* pWindow) {
      auto* pForm = qobject_cast<TSYS_SubjektForm*>(pWindow);
      if (!pForm) {
        ADD_FAILURE() << "not the record form: " << pWindow->metaObject()->className();
        pWindow->close();
        return;
      }
      nZlozkaFormulara = pForm->nCislo_zlozky;
      pForm->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Nový záznam"));
      pForm->btnPostClick();
      CloseForm(*pForm);
    };
    if (c.bVyber)
      OnModalWindow([&](QWidget* pWindow) {
        auto* pList = pWindow->findChild<QListWidget*>(QStringLiteral("Grid"));
        if (!pList) {
          ADD_FAILURE() << "not the folder picker";
          pWindow->close();
          return;
        }
        for (int i = 0; i < pList->count(); ++i)
          aPonuka << pList->item(i)->text();
        pList->setCurrentRow(int(aPonuka.indexOf(QStringLiteral("Iní partneri"))));
        OnModalWindow(fForm);
        qobject_cast<QDialog*>(pWindow)->accept();
      });
    else
      OnModalWindow(fForm);
    pPrehlad->mniNovyClick();
    EXPECT_EQ(nZlozkaFormulara, c.nZlozka);
    EXPECT_EQ(pPrehlad->nZlozkaG, c.nZlozka);
    if (c.bVyber) {
      EXPECT_EQ(aPonuka, QStringList({QStringLiteral("Iní partneri"), QStringLiteral("Vzoroví partneri")}));
    }
    EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT zlozka FROM ksz.subjekty WHERE nazov = 'Nový záznam'")).toInt(),
              c.nZlozka) << t.Messages().toStdString();
    EXPECT_EQ(pPrehlad->Hlavicka.RecordCount(), 1) << "the saved record was put into the list";
  }
}

// Editing a listed record: the form opens on the current row's record, its save
// lands in that list row, and the closed form leaves the list read again (what
// others wrote meanwhile too), still on that record.
TEST(SYS_PrehladOprav, SavedHeaderReachesListRow) {
  TKopia t;
  t.AddPartner(9001, QStringLiteral("P00001"));
  const int nCislo = t.AddPartner(9001, QStringLiteral("P00002"));
  t.AddPartner(9001, QStringLiteral("P00003"));
  TSMP_PartnerPrehlad prehlad;
  prehlad.nTriedaG = TOperations::nPartneri;
  prehlad.nZlozkaG = 9001;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  ASSERT_TRUE(prehlad.Hlavicka.Locate(QStringLiteral("refer"), QStringLiteral("P00002")));
  t.AddPartner(9001, QStringLiteral("P00004")); // written beside the overview

  int nOtvoreny = 0;
  OnModalWindow([&](QWidget* pWindow) {
    auto* pForm = qobject_cast<TSYS_SubjektForm*>(pWindow);
    if (!pForm) {
      ADD_FAILURE() << "not the record form";
      pWindow->close();
      return;
    }
    nOtvoreny = pForm->nCislo_subjektu;
    pForm->Hlavicka.Edit();
    pForm->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Premenovaný"));
    pForm->Hlavicka.FieldByName(QStringLiteral("obec")).SetAsString(QStringLiteral("Senica"));
    pForm->btnPostClick();
    CloseForm(*pForm);
  });
  prehlad.mniOpravClick();
  EXPECT_EQ(nOtvoreny, nCislo);
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT nazov FROM ksz.subjekty WHERE cislo_subjektu = :c"),
                          {{QStringLiteral("c"), nCislo}}).toString(),
            QStringLiteral("Premenovaný"));
  // Once the form is closed the list reads its rows again, on the record edited.
  EXPECT_EQ(prehlad.Hlavicka.RecordCount(), 4);
  EXPECT_EQ(prehlad.Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger(), nCislo);
  EXPECT_EQ(prehlad.Hlavicka.FieldByName(QStringLiteral("nazov")).AsString(), QStringLiteral("Premenovaný"));
  EXPECT_EQ(prehlad.Hlavicka.FieldByName(QStringLiteral("obec")).AsString(), QStringLiteral("Senica"));
  EXPECT_FALSE(prehlad.Hlavicka.UpdatesPending());
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}
