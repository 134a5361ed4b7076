#include "system/ui/forms/DokladClient.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

namespace {

// The sample document form whose line grid also lists the line's record number.
class TRiadkovyDokladForm : public THookedDokladForm {
public:
  TRiadkovyDokladForm() { RDevGrid->AddColumn(QStringLiteral("cislo_objektu"), QStringLiteral("Číslo"), 70); }
};

// A document client whose class offers the line function 9006 of its overview
// (TSMP_DokladPrehlad) in its form.
struct TRiadkyClient : TDokladClient {
  TRiadkyClient() {
    session.AsOwner(QStringLiteral(
        "INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular, polozkova) "
        "VALUES (9006, 9002, 'Kontrola &riadkov', 'TFNC_ParamForm', 'N', 'A', 'A')"));
  }
  // What the function got: "n,n,...".
  QString Beh() {
    return Owner(QStringLiteral("SELECT coalesce(string_agg(cislo_subjektu::text, ',' ORDER BY poradie), '') "
                                "FROM ksz.smp_beh"))
        .toString();
  }
  int CisloObjektu(int nCS, int nRiadok) {
    return Owner(QStringLiteral("SELECT cislo_objektu FROM ksz.smp_doklad_polozka WHERE cislo_subjektu = :cs AND "
                                "riadok = :r"),
                 {{QStringLiteral("cs"), nCS}, {QStringLiteral("r"), nRiadok}})
        .toInt();
  }
};

QAction* FunkciaItem(const TSYS_SubjektForm& f) {
  for (QAction* a : f.mniMFunkcie->actions())
    if (a->text() == QStringLiteral("Kontrola &riadkov"))
      return a;
  return nullptr;
}

// The user ctrl-clicks line nRiadok in the line grid: it is marked besides what was.
void MarkLine(TSYS_DokladForm& f, int nRiadok) {
  const int nRiadokField = f.Polozka.FieldByName(QStringLiteral("riadok")).Index();
  int nRow = 0;
  while (nRow < f.Polozka.RecordCount() && f.Polozka.RowValue(nRow, nRiadokField).toInt() != nRiadok)
    ++nRow;
  QTreeView& v = f.RDevGrid->View();
  const QModelIndex i = f.RDevGrid->Model().IndexOfDataSetRow(nRow, 1);
  ASSERT_TRUE(i.isValid());
  const QPoint pos = v.visualRect(i).center();
  for (QEvent::Type nType : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(nType, pos, v.viewport()->mapToGlobal(pos), Qt::LeftButton,
                  nType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(v.viewport(), &e);
  }
}

} // namespace

// A line function run from the document form gets the marked lines of its line
// grid, their record numbers in the order the grid shows them, 0 for a marked group
// row; without a marked line, without the grid's column of the line's number, or
// on a document without lines it is refused before it asks or writes anything.
TEST(SYS_DokladFormFunkcie, LineFunctionGetsTheMarkedLines) {
  TRiadkyClient c;
  const QString sPrefix = QStringLiteral("Chyba pri vykonaní funkcie !\r\rChybové hlásenie:\r");
  const QString sNula = sPrefix + QStringLiteral("Počet označných položiek sa rovná nule !");
  const struct {
    const char* sName;
    bool bStlpec;                // the grid lists cislo_objektu
    int nRiadky;                 // lines of the document
    QList<int> aOznac;           // lines marked, in this order
    bool bSkupina;               // lines grouped by quantity and the group row marked instead
    QList<int> aOcakavane;       // the lines whose numbers the function gets, 0 for a group row
    QString sSprava;             // the failure, empty when the function runs
  } aCases[] = {
      {"2nd and 4th, marked 4th first", true, 5, {4, 2}, false, {2, 4}, {}},
      {"one line", true, 5, {5}, false, {5}, {}},
      {"a group row", true, 5, {}, true, {0}, {}},
      {"none marked", true, 5, {}, false, {}, sNula},
      {"no cislo_objektu column", false, 5, {2}, false, {},
       sPrefix + QStringLiteral("Chyba pri spustení funkcie - položkový prehľad neobsahuje stľpec cislo_objektu !")},
      {"document without lines", true, 0, {}, false, {}, sNula},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sName);
    c.session.owner.Exec(QStringLiteral("DELETE FROM ksz.smp_beh"));
    c.session.prompter.aMessages.clear();
    std::unique_ptr<THookedDokladForm> pForm =
        t.bStlpec ? std::make_unique<TRiadkovyDokladForm>() : std::make_unique<THookedDokladForm>();
    THookedDokladForm& f = *pForm;
    const int nCS = NewDoklad(f, t.nRiadky);
    ASSERT_GT(nCS, 0);
    ASSERT_TRUE(f.FRetrieve(nCS));
    f.show();
    QAction* pItem = FunkciaItem(f);
    ASSERT_NE(pItem, nullptr);
    f.RDevGrid->ClearSelection();
    for (int nRiadok : t.aOznac)
      MarkLine(f, nRiadok);
    if (t.bSkupina) {
      f.RDevGrid->SetGroupIndex(f.RDevGrid->FindColumn(QStringLiteral("mnozstvo")), 0);
      const QModelIndex group = f.RDevGrid->Model().index(0, 0);
      ASSERT_EQ(f.RDevGrid->Model().Kind(group), TSYS_GridModel::TRowKind::Group);
      f.RDevGrid->View().selectionModel()->select(group, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    }
    const QString sLines = c.Lines(nCS);
    const QString sHeader = c.Header(nCS);

    if (t.sSprava.isEmpty())
      c.session.prompter.Expect(
          QStringLiteral("Skutočne chcete spustiť funkciu \"Kontrola riadkov\" pre aktuálny záznam ?"), TAnswer::Yes);
    pItem->trigger();

    QStringList aOcakavane;
    for (int nRiadok : t.aOcakavane)
      aOcakavane << QString::number(nRiadok == 0 ? 0 : c.CisloObjektu(nCS, nRiadok));
    EXPECT_EQ(c.Beh(), aOcakavane.join(QLatin1Char(',')));
    if (t.sSprava.isEmpty()) {
      EXPECT_EQ(c.session.prompter.aQuestions.size(), 1);
      EXPECT_EQ(c.LastMessage(), QStringLiteral("Funkcia bola úspešne dokončená !"));
    } else {
      EXPECT_TRUE(c.session.prompter.aQuestions.isEmpty()) << "refused before the question";
      EXPECT_EQ(c.Messages(), QStringList{t.sSprava});
    }
    EXPECT_EQ(c.Lines(nCS), sLines);
    EXPECT_EQ(c.Header(nCS), sHeader);
    c.session.prompter.aQuestions.clear();
    f.hide();
  }
}
