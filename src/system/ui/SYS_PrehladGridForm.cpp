/*
 * Shows a list from the database in a grid with a popup menu of commands. FRetrieve combines the
 * design SQL of Hlavicka with the filters into the final statement and opens it, and the grid
 * displays that data set. The first FRetrieve also adds the function and report entries read from
 * the database and loads the saved grid layout, which the destructor writes back when bVizualny is
 * set. mniObnovClick runs the statement again as it stands, without rebuilding it.
 */
#include "system/ui/SYS_PrehladGridForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prompter.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_GridExport.h"
#include "system/data/SYS_ListSql.h"
#include "system/data/SYS_PrehladKonfig.h"
#include "system/data/SYS_Query.h"
#include "system/ui/SYS_ShowSQLForm.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QDir>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The SQL-wait cursor for the time of a statement, where there is a screen.
class TWaitCursor {
public:
  // Override cursors form a stack in Qt, so each set needs exactly one restore. bSet remembers
  // whether this object made one; under a plain QCoreApplication nothing is set.
  TWaitCursor() : bSet(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    if (bSet)
      QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TWaitCursor() {
    if (bSet)
      QApplication::restoreOverrideCursor();
  }
  // A copy would restore the cursor a second time and take away one set by somebody else.
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
  bool bSet;
};

// Null while the connection form does not exist; Hlavicka is then built without a connection.
TSYS_Connection* WorkConnection() { return SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr; }

} // namespace

// Turns a shortcut text from the database into a Qt key sequence. Qt calls the key PgDown, so
// "Ctrl+PgDn" becomes "Ctrl+PgDown" first. PortableText makes the reading independent of the
// language of the user interface.
QKeySequence VclShortCut(const QString& sText) {
  QString s = sText.trimmed();
  s.replace(QStringLiteral("PgDn"), QStringLiteral("PgDown"));
  return QKeySequence::fromString(s, QKeySequence::PortableText);
}

TSYS_PrehladGridForm::TSYS_PrehladGridForm(QWidget* pParent)
    : QWidget(pParent), Hlavicka(WorkConnection(), QStringLiteral("Hlavicka")) {
  Hlavicka.bCachedUpdates = true;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  MainPanel->setFixedHeight(73);
  DevGrid = new TSYS_Grid(this);
  DevGrid->setObjectName(QStringLiteral("DevGrid"));
  DevGrid->SetDataSet(&Hlavicka);
  layout->addWidget(MainPanel);
  layout->addWidget(DevGrid, 1);
  BuildPopup();
  auto* pInfo = new QAction(DevGrid);
  pInfo->setObjectName(QStringLiteral("actRecordInfo"));
  pInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // Works only while the grid or one of its children has the focus, so several lists in one window
  // do not compete for the same keys.
  pInfo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  DevGrid->addAction(pInfo);
  connect(pInfo, &QAction::triggered, this, [this] { ShowRecordInfo(); });
  DevGrid->View().setContextMenuPolicy(Qt::CustomContextMenu);
  // The view reports the position relative to its viewport, so it is mapped from there to the
  // screen before the menu opens.
  connect(&DevGrid->View(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { MainPopup->popup(DevGrid->View().viewport()->mapToGlobal(pos)); });
  // A set OnVyber takes precedence, so the same request chooses a record instead of editing it.
  // Without it the request follows the menu: a disabled mniOprav blocks editing here too.
  connect(DevGrid, &TSYS_Grid::EditRequested, this, [this] {
    if (OnVyber)
      OnVyber();
    else if (mniOprav->isEnabled())
      mniOpravClick();
  });
}

TSYS_PrehladGridForm::~TSYS_PrehladGridForm() {
  if (bVizualny)
    SaveLayout(nTriedaG, DevGrid->Layout());
  // The grid is a child widget and is deleted by the QWidget base class, after the member Hlavicka
  // is gone. It has to let go of the data set here, or it would keep a pointer to a destroyed
  // object.
  if (DevGrid->DataSet())
    DevGrid->SetDataSet(nullptr);
  Hlavicka.Close();
}

void TSYS_PrehladGridForm::BuildPopup() {
  MainPopup = new QMenu(this);
  MainPopup->setObjectName(QStringLiteral("MainPopup"));
  // Creates one menu entry with its name, shortcut and handler. A null fClick leaves the entry
  // unconnected, as for the four exports, which share one handler that needs to know the sender.
  auto item = [this](QMenu* menu, const char* sName, const char* sCaption, const QKeySequence& key,
                     void (TSYS_PrehladGridForm::*fClick)()) {
    QAction* a = menu->addAction(QString::fromUtf8(sCaption));
    a->setObjectName(QString::fromUtf8(sName));
    a->setShortcut(key);
    if (fClick)
      connect(a, &QAction::triggered, this, [this, fClick] { (this->*fClick)(); });
    return a;
  };
  using F = TSYS_PrehladGridForm;
  mniNovy = item(MainPopup, "mniNovy", "&Nový", QKeySequence(Qt::ALT | Qt::Key_N), &F::mniNovyClick);
  mniOprav = item(MainPopup, "mniOprav", "&Oprav", QKeySequence(Qt::ALT | Qt::Key_O), &F::mniOpravClick);
  mniKopia = item(MainPopup, "mniKopia", "&Kópia", QKeySequence(Qt::ALT | Qt::Key_K), &F::mniKopiaClick);
  mniVymaz = item(MainPopup, "mniVymaz", "&Vymaž", QKeySequence(), &F::mniVymazClick);
  mniTlac = item(MainPopup, "mniTlac", "&Tlač", QKeySequence(), &F::mniTlacClick);
  mniPrvy = item(MainPopup, "mniPrvy", "Prvý", QKeySequence(Qt::ALT | Qt::Key_Home), &F::mniPrvyClick);
  mniPredosly = item(MainPopup, "mniPredosly", "Predošlý", QKeySequence(Qt::ALT | Qt::Key_PageUp), &F::mniPredoslyClick);
  mniDalsi = item(MainPopup, "mniDalsi", "Ďalší", QKeySequence(Qt::ALT | Qt::Key_PageDown), &F::mniDalsiClick);
  mniPosledny = item(MainPopup, "mniPosledny", "Posledný", QKeySequence(Qt::ALT | Qt::Key_End), &F::mniPoslednyClick);
  // The Funkcie and Zostavy submenus stay empty here; BuildMenus fills them at the first
  // FRetrieve.
  mniFunkcie = MainPopup->addMenu(QStringLiteral("Funkcie"));
  mniFunkcie->setObjectName(QStringLiteral("mniFunkcie"));
  mniZostavy = MainPopup->addMenu(QStringLiteral("Zostavy"));
  mniZostavy->setObjectName(QStringLiteral("mniZostavy"));
  mniSluzby = MainPopup->addMenu(QStringLiteral("&Služby"));
  mniSluzby->setObjectName(QStringLiteral("mniSluzby"));
  mniObnov = item(MainPopup, "mniObnov", "&Obnov okno", QKeySequence(Qt::ALT | Qt::Key_R), &F::mniObnovClick);

  mniExport = mniSluzby->addMenu(QStringLiteral("Export do súboru"));
  mniExport->setObjectName(QStringLiteral("mniExport"));
  mniExportXLS = item(mniExport, "mniExportXLS", "Microsoft Excel", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), nullptr);
  mniExportCSV = item(mniExport, "mniExportCSV", "Súbor CSV", QKeySequence(), nullptr);
  mniExportHTML = item(mniExport, "mniExportHTML", "Súbor HTML", QKeySequence(), nullptr);
  mniExportXML = item(mniExport, "mniExportXML", "Súbor XML", QKeySequence(), nullptr);
  for (QAction* a : {mniExportXLS, mniExportCSV, mniExportHTML, mniExportXML})
    connect(a, &QAction::triggered, this, [this, a] { mniExportClick(a); });
  mniSuma = item(mniSluzby, "mniSuma", "Zapnúť/vypnúť sumarizačný riadok", QKeySequence(Qt::CTRL | Qt::Key_S), &F::mniSumaClick);
  mniOznac = item(mniSluzby, "mniOznac", "Označiť všetky riadky", QKeySequence(Qt::CTRL | Qt::Key_A), &F::mniOznacClick);
  mniNeroz = item(mniSluzby, "mniNeroz", "Označiť nerozúčtované", QKeySequence(Qt::CTRL | Qt::Key_E), &F::mniNerozClick);
  mniRoz = item(mniSluzby, "mniRoz", "Označiť rozúčtované", QKeySequence(Qt::CTRL | Qt::Key_T), &F::mniRozClick);
}

// Opens the list for the given filter and returns whether that worked. A failure is reported and
// leaves Hlavicka closed. The filter and bPred are stored before the attempt, so they are kept
// even when it fails.
bool TSYS_PrehladGridForm::FRetrieve(const QString& sFilter, bool bPred) {
  bool bResult = false;
  {
    TWaitCursor cursor;
    sOldFilter = sFilter;
    bOldPred = bPred;
    Hlavicka.Close();
    try {
      TListSqlRequest request;
      request.nZlozka = nZlozkaG;
      request.sRok = SYS_Global->sRok;
      request.bPredchadzajuce = bPred;
      request.sClassFilter = FGetFilter();
      request.sUserFilter = sFilter;
      request.sOrderField = FGetDataField();
      auto q = CreateQuery();
      q->SQL = QStringList{QStringLiteral("SELECT ksz.triedy.podla_obdobia FROM ksz.triedy "
                                          "WHERE ksz.triedy.cislo_triedy = :trieda")};
      q->SetParam(QStringLiteral("trieda"), nTriedaG);
      q->Open();
      // Only the value "A" switches this on; a class without a row in the table counts as no.
      request.bPodlaObdobia = !q->IsEmpty() && q->Field(0).AsString() == QLatin1String("A");
      // The design text is saved once, before Hlavicka.SQL is overwritten below. Each later call
      // starts from it again; building on the previous result would add the new filter to the old
      // one.
      if (sOldSQL.isEmpty())
        sOldSQL = Hlavicka.SQL.join(QLatin1Char('\n'));
      const QStringList aDesign = sOldSQL.split(QLatin1Char('\n'));
      Hlavicka.SQL = BuildListSql(aDesign, request);
      Hlavicka.Open();
      bResult = true;
    } catch (...) {
      Hlavicka.Close();
      SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otváraní okna prehľadu !"),
                                  ExceptionText(std::current_exception())));
    }
  }
  // Done once, even when the opening failed: BuildMenus only appends, so a second run would double
  // the entries. Later calls also leave the grid layout as the user has arranged it.
  if (!bMenuInit) {
    BuildMenus();
    DevGrid->SetLayout(LoadLayout(nTriedaG));
    bMenuInit = true;
  }
  return bResult;
}

// Runs one query per submenu and adds an entry for each row. Both queries must return the number,
// the name and the shortcut in this order, as the loop reads them by index; bFunkcia decides which
// click method gets the number.
void TSYS_PrehladGridForm::BuildMenus() {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  struct TSource {
    QMenu* pMenu;
    const char* sSql;
    bool bFunkcia;
  };
  const TSource aSources[] = {
      {mniFunkcie,
       "SELECT cislo_funkcie, nazov, shortcut FROM ksz.funkcie WHERE cislo_triedy = :trieda AND prehlad = 'A' "
       "ORDER BY nazov",
       true},
      {mniZostavy, "SELECT cislo_zostavy, nazov, shortcut FROM ksz.zostavy WHERE cislo_triedy = :trieda ORDER BY nazov",
       false},
  };
  for (const TSource& source : aSources) {
    const TSYS_Result r = c.Exec(QString::fromUtf8(source.sSql), {{QStringLiteral("trieda"), nTriedaG}});
    for (int i = 0; i < r.RowCount(); ++i) {
      QAction* a = source.pMenu->addAction(r.AsString(i, 1));
      const int nTag = r.Value(i, 0).toInt();
      a->setData(nTag);
      const QString sShortCut = r.AsString(i, 2);
      if (!sShortCut.trimmed().isEmpty())
        a->setShortcut(VclShortCut(sShortCut));
      if (source.bFunkcia)
        connect(a, &QAction::triggered, this, [this, nTag] { mniFunkciaClick(nTag); });
      else
        connect(a, &QAction::triggered, this, [this, nTag] { mniZostavaClick(nTag); });
    }
  }
}

void TSYS_PrehladGridForm::ShowRecordInfo() {
  TSYS_ShowSQLForm form(window());
  form.Memo->setPlainText(Hlavicka.SQL.join(QLatin1Char('\n')));
  form.SetZlozka(nZlozkaG);
  // Passes on the first marked record with a number other than zero: of 0, 15 and 20 it takes 15.
  // Without the column or such a record the form opens with the SQL and nZlozkaG alone.
  if (DevGrid->FindColumn(QStringLiteral("cislo_subjektu")) >= 0)
    for (int nCislo : DevGrid->MarkedRecords())
      if (nCislo != 0) {
        form.SetCisloSubjektu(nCislo);
        break;
      }
  form.exec();
}

void TSYS_PrehladGridForm::mniObnovClick() {
  TWaitCursor cursor;
  try {
    const TSYS_Field* pKey = Hlavicka.Active() ? Hlavicka.FindField(QStringLiteral("CISLO_SUBJEKTU")) : nullptr;
    // The key is copied before Close, since the field's current row is gone afterwards. A closed
    // or empty list gives an invalid key, and the search after opening is left out.
    const QVariant key = pKey && !Hlavicka.IsEmpty() ? pKey->Value() : QVariant();
    Hlavicka.Close();
    Hlavicka.Open();
    if (key.isValid() && !key.isNull())
      Hlavicka.Locate(QStringLiteral("CISLO_SUBJEKTU"), key);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otváraní okna prehľadu !"),
                                ExceptionText(std::current_exception())));
  }
}

void TSYS_PrehladGridForm::MarkByStav(bool bRozuctovane) {
  if (!Hlavicka.Active())
    return;
  int nField = -1;
  for (int i = 0; i < Hlavicka.FieldCount(); ++i)
    if (Hlavicka.Field(i).FieldName().compare(QLatin1String("STAV"), Qt::CaseInsensitive) == 0)
      nField = i;
  // Without a STAV column the method ends before ClearSelection, so the present marks survive.
  if (nField < 0)
    return;
  DevGrid->ClearSelection();
  DevGrid->SelectWhere([this, nField, bRozuctovane](int nRow) {
    const bool bR = Hlavicka.RowValue(nRow, nField).toString().trimmed() == QLatin1String("R");
    // With true the rows in state "R" are marked, with false all the others, including those with
    // an empty state.
    return bR == bRozuctovane;
  });
}

void TSYS_PrehladGridForm::mniExportClick(QAction* pSender) {
  const QString sName = pSender ? pSender->objectName() : QString();
  // The object names given in BuildPopup decide the format, so renaming an export action there
  // without changing this chain ends in the message below.
  const QString sExt = sName == QLatin1String("mniExportXLS")    ? QStringLiteral("xls")
                       : sName == QLatin1String("mniExportCSV")  ? QStringLiteral("csv")
                       : sName == QLatin1String("mniExportHTML") ? QStringLiteral("html")
                       : sName == QLatin1String("mniExportXML")  ? QStringLiteral("xml")
                                                                 : QString();
  if (sExt.isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Nepodporovaný typ exportu !"));
    return;
  }
  // Spreadsheets are written as XLSX: the proposed name carries the real extension.
  const QString sFileExt = ExportFileExtension(sExt);
  const QString sPath = SYS_Prompter().SaveFileName(
      QStringLiteral("Zadajte cestu pre export súboru"),
      QDir::home().filePath(QStringLiteral("KOLMAR - ") + windowTitle() + QLatin1Char('.') + sFileExt),
      QStringLiteral("Súbory *.") + sFileExt + QStringLiteral("|*.") + sFileExt, sFileExt);
  // An empty path means that no file was chosen, and the export ends silently.
  if (sPath.isEmpty())
    return;
  DevGrid->SetTitle(windowTitle());
  // Gets sExt, not sFileExt: the requested format stays "xls" even where the file name carries
  // another extension.
  ExportGrid(*DevGrid, sPath, sExt);
}
