/*
 * Runs an overview window: a grid over the dataset Hlavicka, with a popup menu whose items create,
 * edit, copy, delete, print, export and post the listed records. FRetrieve builds the list's SQL
 * for the class nTriedaG and the folder nZlozkaG, opens it and on the first call fills the menus
 * and the layout from the database. Record operations take their numbers from the grid's
 * cislo_subjektu column, and most of them end by reloading the list. Posting and other functions
 * enter through FRun, which picks the work by the function's name. The free functions at the end
 * delete records by number, without an open list.
 */
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/overview/SYS_StrankyZoznamu.h"
#include "system/ui/overview/SYS_CitaniaPrehladu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/navigation/SYS_GridExport.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/data/navigation/SYS_PrehladKonfig.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/data/datasets/SYS_CopyFields.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/dialogs/SYS_VyberRokaForm.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Shows the record form; what its saves and functions wrote then reaches the list:
// the list copies only the header the form saved, while the sums of its lines, its
// payments and what its functions changed come from the database.
void PoFormulari(TSYS_SubjektForm& form, TSYS_PrehladGridForm& prehlad) {
  form.ShowModal();
  // A list that is not open stays closed here, because mniObnovClick would open it.
  if (prehlad.Hlavicka.Active())
    prehlad.mniObnovClick();
}

// Null as long as there is no connection form, so an overview can be constructed before one
// exists. The methods that run their own SQL do need the form.
TSYS_Connection* WorkConnection() { return SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr; }

} // namespace

// Turns a shortcut text from the catalogue into a Qt key sequence. Qt's portable name of the key
// is "PgDown", so "Ctrl+PgDn" is read as "Ctrl+PgDown"; portable text also keeps the result
// independent of the interface language.
QKeySequence VclShortCut(const QString& sText) {
  QString s = sText.trimmed();
  s.replace(QStringLiteral("PgDn"), QStringLiteral("PgDown"));
  return QKeySequence::fromString(s, QKeySequence::PortableText);
}

// The grid holds a pointer to the member Hlavicka from here on, and the destructor has to take it
// back. No data is read yet: the columns, the SQL and the class come later, from FRetrieve or
// Vytvor.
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
  // The shortcut works while the focus is in the grid or in a widget inside it, such as its view.
  pInfo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  DevGrid->addAction(pInfo);
  connect(pInfo, &QAction::triggered, this, [this] { ShowRecordInfo(); });
  DevGrid->View().setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&DevGrid->View(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { MainPopup->popup(DevGrid->View().viewport()->mapToGlobal(pos)); });
  // Enter and a double click both arrive here. With OnVyber set the window serves as a picker and
  // the record is chosen instead of opened; otherwise a disabled mniOprav blocks editing by these
  // two ways as well.
  connect(DevGrid, &TSYS_Grid::EditRequested, this, [this] {
    if (OnVyber)
      OnVyber();
    else if (mniOprav->isEnabled())
      mniOpravClick();
  });
}

TSYS_PrehladGridForm::~TSYS_PrehladGridForm() {
  // The layout is taken from the grid while its dataset is still attached, and only for an
  // overview run for the user, so that one created by code does not write a layout.
  if (bVizualny)
    SaveChangedLayout(nTriedaG, DevGrid->Layout());
  // Members are destroyed before QWidget deletes its children: without this the grid would outlive
  // Hlavicka and still point to it.
  if (DevGrid->DataSet())
    DevGrid->SetDataSet(nullptr);
  Hlavicka.Close();
}

// Builds the fixed part of the menu. The submenus mniFunkcie and mniZostavy stay empty until
// BuildMenus fills them from the catalogue at the first FRetrieve.
void TSYS_PrehladGridForm::BuildPopup() {
  MainPopup = new QMenu(this);
  MainPopup->setObjectName(QStringLiteral("MainPopup"));
  // Makes one menu item and connects it to a method without arguments. A null fClick leaves it
  // unconnected, which the export items use because their handler has to know the sender.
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
  mniFunkcie = MainPopup->addMenu(QStringLiteral("Funkcie"));
  mniFunkcie->setObjectName(QStringLiteral("mniFunkcie"));
  mniZostavy = MainPopup->addMenu(QStringLiteral("Zostavy"));
  mniZostavy->setObjectName(QStringLiteral("mniZostavy"));
  mniSluzby = MainPopup->addMenu(QStringLiteral("&Služby"));
  mniSluzby->setObjectName(QStringLiteral("mniSluzby"));
  // "O" is "Oprav" already: two mnemonics alike would only select in turn.
  mniObnov = item(MainPopup, "mniObnov", "O&bnov okno", QKeySequence(Qt::ALT | Qt::Key_R), &F::mniObnovClick);

  mniExport = mniSluzby->addMenu(QStringLiteral("Export do súboru"));
  mniExport->setObjectName(QStringLiteral("mniExport"));
  mniExportXLS = item(mniExport, "mniExportXLS", "Microsoft Excel", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), nullptr);
  mniExportCSV = item(mniExport, "mniExportCSV", "Súbor CSV", QKeySequence(), nullptr);
  mniExportHTML = item(mniExport, "mniExportHTML", "Súbor HTML", QKeySequence(), nullptr);
  mniExportXML = item(mniExport, "mniExportXML", "Súbor XML", QKeySequence(), nullptr);
  // The four exports share one handler, which tells them apart by the object names given above: a
  // renamed item would be reported as an unsupported export.
  for (QAction* a : {mniExportXLS, mniExportCSV, mniExportHTML, mniExportXML})
    connect(a, &QAction::triggered, this, [this, a] { mniExportClick(a); });
  mniSuma = item(mniSluzby, "mniSuma", "Zapnúť/vypnúť sumarizačný riadok", QKeySequence(Qt::CTRL | Qt::Key_S), &F::mniSumaClick);
  mniOznac = item(mniSluzby, "mniOznac", "Označiť všetky riadky", QKeySequence(Qt::CTRL | Qt::Key_A), &F::mniOznacClick);
  mniNeroz = item(mniSluzby, "mniNeroz", "Označiť nerozúčtované", QKeySequence(Qt::CTRL | Qt::Key_E), &F::mniNerozClick);
  mniRoz = item(mniSluzby, "mniRoz", "Označiť rozúčtované", QKeySequence(Qt::CTRL | Qt::Key_T), &F::mniRozClick);
}

// The order of the two reads and of their columns is fixed by BuildMenus: functions at index 0,
// reports at index 1, each with number, caption and shortcut in columns 0 to 2. The same list
// serves for asking ahead in FRetrieve and for the reading itself, so both use identical queries.
QList<TSYS_Connection::TRead> CitaniaMenuPrehladu(int nTrieda) {
  const TSYS_Params trieda{{QStringLiteral("trieda"), nTrieda}};
  return {{QStringLiteral("SELECT cislo_funkcie, nazov, shortcut FROM ksz.funkcie "
                          "WHERE cislo_triedy = :trieda AND prehlad = 'A' ORDER BY nazov"),
           trieda, {}, {}},
          {QStringLiteral("SELECT cislo_zostavy, nazov, shortcut, COALESCE(predvoleny, 'N') "
                          "FROM ksz.zostavy WHERE cislo_triedy = :trieda ORDER BY nazov"),
           trieda, {}, {}}};
}

namespace {

// Whether class nTrieda lists its register by year: the list's query needs it.
TSYS_Connection::TRead CitanieObdobiaTriedy(int nTrieda) {
  return {QStringLiteral("SELECT ksz.triedy.podla_obdobia FROM ksz.triedy WHERE ksz.triedy.cislo_triedy = :trieda"),
          {{QStringLiteral("trieda"), nTrieda}}, {}, {}};
}

} // namespace

// Opens the list for a user filter and returns whether that worked. A failure closes Hlavicka, is
// reported through SYS_Error and gives false, but the menus and the layout are still set up on the
// first call, so the window stays usable. The filter and bPred are stored before anything can
// fail.
bool TSYS_PrehladGridForm::FRetrieve(const QString& sFilter, bool bPred) {
  bool bResult = false;
  {
    // The surrounding block ends the life of the wait cursor object before the menus are built.
    TSYS_WaitCursor cursor;
    sOldFilter = sFilter;
    bOldPred = bPred;
    Hlavicka.Close();
    try {
      TListSqlRequest request;
      request.nZlozka = nZlozkaG;
      request.nTrieda = nTriedaG;
      request.sRok = SYS_Global->sRok;
      request.bPredchadzajuce = bPred;
      request.sClassFilter = FGetFilter();
      request.sUserFilter = sFilter;
      request.sOrderField = FGetDataField();
      // The menus and the layout of a first opening travel with the class's read.
      if (!bMenuInit)
        for (const TSYS_Connection::TRead& r : MenuReads() + LayoutReads(nTriedaG))
          TSYS_ZoznamySedenia::Vopred(r);
      // The class row is kept for the session (a picker opens this for each code
      // chosen), so the reads asked ahead travel with the list's own.
      const TSYS_Result trieda = TSYS_ZoznamySedenia::Citaj(CitanieObdobiaTriedy(nTriedaG));
      // Only 'A' makes the list depend on the year. A class without a row counts as not listed by
      // year, and the row count has to be tested before the cell is read.
      request.bPodlaObdobia = trieda.RowCount() > 0 && trieda.AsString(0, 0) == QLatin1String("A");
      // The SQL the window was designed with is kept at the first retrieval, and each later query
      // is built from it. Building from Hlavicka.SQL again would start from a text that already
      // carries the previous conditions. A filled sOldSQL also tells mniObnovClick that the list
      // came from here.
      if (sOldSQL.isEmpty())
        sOldSQL = Hlavicka.SQL.join(QLatin1Char('\n'));
      const QStringList aDesign = sOldSQL.split(QLatin1Char('\n'));
      Hlavicka.SQL = BuildListSql(aDesign, request);
      // A grid that has a page reader opens the list through it; otherwise the dataset is opened
      // directly.
      if (TSYS_StrankyZoznamu* pStranky = DevGrid->Stranky())
        pStranky->Otvor();
      else
        Hlavicka.Open();
      bResult = true;
    } catch (...) {
      Hlavicka.Close();
      SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otváraní okna prehľadu !"),
                                  ExceptionText(std::current_exception())));
    }
  }
  // Happens once per window and after the query, so that the reads asked ahead above have been
  // sent along with it.
  if (!bMenuInit) {
    BuildMenus();
    DevGrid->SetLayout(LoadLayout(nTriedaG));
    // LayoutShown gets the layout as the grid reports it after SetLayout, not the one that
    // LoadLayout returned.
    LayoutShown(nTriedaG, DevGrid->Layout());
    bMenuInit = true;
  }
  return bResult;
}

QList<TSYS_Connection::TRead> TSYS_PrehladGridForm::MenuReads() const { return CitaniaMenuPrehladu(nTriedaG); }

// The reads that a first FRetrieve makes for a class, available without creating its overview:
// menus, layout and the class row.
QList<TSYS_Connection::TRead> CitaniaPrehladuTriedy(int nTrieda) {
  return CitaniaMenuPrehladu(nTrieda) + LayoutReads(nTrieda) + QList<TSYS_Connection::TRead>{CitanieObdobiaTriedy(nTrieda)};
}

// Adds the catalogue's items without clearing the submenus, so a second call would double them;
// bMenuInit in FRetrieve prevents that.
void TSYS_PrehladGridForm::BuildMenus() {
  const QList<TSYS_Connection::TRead> aReads = MenuReads();
  // The functions' menu first, then the reports'.
  QMenu* const aMenus[] = {mniFunkcie, mniZostavy};
  for (int nSource = 0; nSource < 2; ++nSource) {
    const bool bFunkcia = nSource == 0;
    QMenu* pMenu = aMenus[nSource];
    const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(aReads[nSource]);
    for (int i = 0; i < r.RowCount(); ++i) {
      QAction* a = pMenu->addAction(r.AsString(i, 1));
      // The item's number is copied into the handler, so a click does not depend on the result r,
      // which is gone by then. The same number is also stored as the action's data.
      const int nTag = r.Value(i, 0).toInt();
      a->setData(nTag);
      const QString sShortCut = r.AsString(i, 2);
      if (!sShortCut.trimmed().isEmpty())
        a->setShortcut(VclShortCut(sShortCut));
      if (bFunkcia)
        connect(a, &QAction::triggered, this, [this, nTag, a] { mniFunkciaClick(nTag, a->text()); });
      else
        connect(a, &QAction::triggered, this, [this, nTag] { mniZostavaClick(nTag); });
    }
  }
}

// Shows the list's current SQL with its folder and, if the grid has the key column, one record
// number: the first marked one that is not 0. Marks 0, 15, 20 give 15.
void TSYS_PrehladGridForm::ShowRecordInfo() {
  TSYS_ShowSQLForm form(window());
  form.Memo->setPlainText(Hlavicka.SQL.join(QLatin1Char('\n')));
  form.SetZlozka(nZlozkaG);
  if (DevGrid->FindColumn(QStringLiteral("cislo_subjektu")) >= 0)
    for (int nCislo : DevGrid->MarkedRecords())
      if (nCislo != 0) {
        form.SetCisloSubjektu(nCislo);
        break;
      }
  form.exec();
}

// Reloads the list and returns to the record that was current. It handles its own errors, so the
// handlers that end with it need no catch for the reload.
void TSYS_PrehladGridForm::mniObnovClick() {
  TSYS_WaitCursor cursor;
  try {
    const TSYS_Field* pKey = Hlavicka.Active() ? Hlavicka.FindField(QStringLiteral("CISLO_SUBJEKTU")) : nullptr;
    // The key is copied as a value before the reload, since the field will then hold the data of
    // another row. An empty or closed list gives an invalid key, and no record is searched for.
    const QVariant key = pKey && !Hlavicka.IsEmpty() ? pKey->Value() : QVariant();
    // A list once retrieved is retrieved again: its caption and its class's filter
    // follow what they are read from (the payroll month a closing moved on, the
    // year's state), not what they were when the window opened.
    if (!sOldSQL.isEmpty()) {
      // After a failed retrieval there are no rows to search for the key.
      if (!FReRetrieve())
        return;
    } else {
      // A list filled by Vytvor has no sOldSQL, so its query is simply run again as it stands.
      Hlavicka.Close();
      Hlavicka.Open();
    }
    if (key.isValid() && !key.isNull())
      Hlavicka.Locate(QStringLiteral("CISLO_SUBJEKTU"), key);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otváraní okna prehľadu !"),
                                ExceptionText(std::current_exception())));
  }
}

// Creates a list from a record description alone. The window has no parent, so it lives as long as
// the caller keeps the pointer.
std::unique_ptr<TSYS_PrehladGridForm> TSYS_PrehladGridForm::Zoznam(const TSYS_ZaznamPopis& popis) {
  auto p = std::make_unique<TSYS_PrehladGridForm>();
  p->Vytvor(popis);
  return p;
}

// Takes the SQL and the columns from the description instead of the class catalogue. It neither
// opens the list nor sets sOldSQL, which is why a refresh runs this SQL unchanged.
void TSYS_PrehladGridForm::Vytvor(const TSYS_ZaznamPopis& popis) {
  Hlavicka.SQL = popis.CitanieZoznamu();
  DevGrid->AddColumns(popis);
  // Marking, deletion, copy, reports and functions take the records' numbers from
  // the grid's column of the key, which the list reads anyway: a list that does not
  // show the number keeps it in a hidden column.
  const QString sKluc = QStringLiteral("cislo_subjektu");
  if (DevGrid->FindColumn(sKluc) < 0)
    DevGrid->SetColumnVisible(DevGrid->AddColumn(sKluc), false);
  popis.ZobrazPoOtvoreni(Hlavicka, true);
}

// Marks the rows whose STAV is "R", or with false all the others. For the states "R", "N" and an
// empty one, true marks the first row and false the other two. A list that is closed or has no
// STAV field keeps its marks as they are.
void TSYS_PrehladGridForm::MarkByStav(bool bRozuctovane) {
  if (!Hlavicka.Active())
    return;
  int nField = -1;
  for (int i = 0; i < Hlavicka.FieldCount(); ++i)
    if (Hlavicka.Field(i).FieldName().compare(QLatin1String("STAV"), Qt::CaseInsensitive) == 0)
      nField = i;
  if (nField < 0)
    return;
  // Cleared only after the field was found, so that the new marks replace the old ones.
  DevGrid->ClearSelection();
  DevGrid->SelectWhere([this, nField, bRozuctovane](int nRow) {
    const bool bR = Hlavicka.RowValue(nRow, nField).toString().trimmed() == QLatin1String("R");
    return bR == bRozuctovane;
  });
}

void TSYS_PrehladGridForm::mniExportClick(QAction* pSender) {
  DevGrid->Model().VsetkyRiadky();
  // The sender's name decides the format. Without a sender the name is empty and the call ends in
  // the message about an unsupported type.
  const QString sName = pSender ? pSender->objectName() : QString();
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
  if (sPath.isEmpty())
    return;
  DevGrid->SetTitle(windowTitle());
  // The format goes on as the menu chose it, such as "xls", while the path was proposed with the
  // extension from ExportFileExtension.
  ExportGrid(*DevGrid, sPath, sExt);
}

// ---- record operations

namespace {

const QString sChybaZostavy = QStringLiteral("Chyba pri spustení zostavy !");

} // namespace

// Gives the marked records' numbers, or throws EKolmar with the caller's text if the grid has no
// key column, so callers have to be ready to catch it. The list may hold a 0 for a row without a
// record, which the loops over it skip.
QList<int> TSYS_PrehladGridForm::OznaceneZaznamy(const QString& sChybaStlpca) const {
  if (DevGrid->FindColumn(QStringLiteral("cislo_subjektu")) < 0)
    throw EKolmar(sChybaStlpca);
  return DevGrid->MarkedRecords();
}

// Number of the row the dataset stands on, regardless of marks. 0 stands for no record: a closed
// or empty list, or one without the key field.
int TSYS_PrehladGridForm::AktualnyZaznam() const {
  if (!Hlavicka.Active() || Hlavicka.IsEmpty())
    return 0;
  const TSYS_Field* pKey = Hlavicka.FindField(QStringLiteral("CISLO_SUBJEKTU"));
  return pKey ? pKey->AsInteger() : 0;
}

void TSYS_PrehladGridForm::mniNovyClick() {
  std::unique_ptr<TSYS_SubjektForm> pForm;
  if (!CreateTriedaForm(nTriedaG, pForm))
    return;
  try {
    // A folder number below 1 means that none is chosen. The dialog is shown only for two or more
    // folders; with one or none, the picker is asked for its folder without being shown.
    if (nZlozkaG < 1) {
      // The overview lists every folder of the class: the user picks the folder, and
      // later new records and reloads of the list stay in it.
      const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("SELECT ksz.zlozky.cislo_zlozky, ksz.zlozky.nazov FROM ksz.zlozky "
                         "WHERE ksz.zlozky.trieda = :trieda AND COALESCE(ksz.zlozky.neponukat, 'N') = 'N' "
                         "ORDER BY ksz.zlozky.nazov"),
          {{QStringLiteral("trieda"), nTriedaG}});
      QList<std::pair<int, QString>> aZlozky;
      for (int i = 0; i < r.RowCount(); ++i)
        aZlozky.append({int(r.AsInteger(i, 0)), r.AsString(i, 1)});
      TSYS_ZlozkyForm picker(aZlozky);
      if (aZlozky.size() > 1)
        picker.exec();
      nZlozkaG = picker.Zlozka();
    }
    // The form gets the list's dataset and grid before it loads anything, so that a save can reach
    // the list.
    pForm->QLinkedQuery = &Hlavicka;
    pForm->QLinkedDataController = DevGrid;
    if (pForm->FReset(nZlozkaG))
      PoFormulari(*pForm, *this);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
  }
  // Stands after the catch so that the form is released on success, on a refused FReset and after
  // a caught error alike.
  FreeTriedaForm(pForm);
}



void TSYS_PrehladGridForm::mniOpravClick() {
  std::unique_ptr<TSYS_SubjektForm> pForm;
  // The form is created last in the condition, so an empty list costs nothing. Editing takes the
  // current row, not the marked ones.
  if (!Hlavicka.Active() || Hlavicka.IsEmpty() || !CreateTriedaForm(nTriedaG, pForm))
    return;
  pForm->QLinkedQuery = &Hlavicka;
  pForm->QLinkedDataController = DevGrid;
  if (pForm->FRetrieve(AktualnyZaznam()))
    PoFormulari(*pForm, *this);
  FreeTriedaForm(pForm);
}

// Copies the marked records in one transaction, after a confirmation that tells their number. The
// checks and the year dialog come first, so the transaction does not wait for the user.
void TSYS_PrehladGridForm::mniKopiaClick() {
  const QString sNeuspesne = QStringLiteral("Kopírovanie záznamov bolo neúspešné, chybové hlásenie: \r\r");
  if (!DevGrid->View().selectionModel()->hasSelection()) {
    SYS_Error->SetFail(QStringLiteral("Nie sú označené žiadne záznamy !"));
    return;
  }
  QList<int> aZaznamy;
  try {
    aZaznamy = OznaceneZaznamy(
        QStringLiteral("Chyba pri kopírovaní záznamov - prehľad neobsahuje stľpec cislo_subjektu !"));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(sNeuspesne + e.Text());
    return;
  }
  if (SYS_Prompter().Question(QStringLiteral("Počet označených záznamov: ") + QString::number(aZaznamy.size()) +
                              QStringLiteral("\r\rSkutočne chcete spustiť kopírovanie záznamov ?")) != TAnswer::Yes)
    return;
  // The copies go into the current year unless the class is kept by year and the user picks
  // another. A blank answer in the dialog keeps the current one.
  QString sRok = SYS_Global->sRok;
  if (GetPodlaObdobia(nTriedaG) == QLatin1String("A")) {
    TSYS_VyberRokaForm form;
    form.exec();
    if (!form.Rok().trimmed().isEmpty())
      sRok = form.Rok().trimmed();
  }
  // Declared outside the transaction's function because both forms are reused for all records and
  // released below, whether the work was committed or not.
  std::unique_ptr<TSYS_SubjektForm> pZdroj, pCiel;
  // Success is told only once the copies are committed.
  const bool bSkopirovane = SYS_ConnectionForm->RunInTransaction(
      [&](const QString& sCause) { return sNeuspesne + sCause; }, [&] {
        // Throwing is how this function reports failure: RunInTransaction then gets a cause to put
        // behind sNeuspesne, and its false result skips the success message.
        if (!CreateTriedaForm(nTriedaG, pZdroj))
          throw EKolmar(QStringLiteral("Chyba pri vytvorení inštancie pre zdrojový záznam !"));
        if (!CreateTriedaForm(nTriedaG, pCiel))
          throw EKolmar(QStringLiteral("Chyba pri vytvorení inštancie pre cieľový záznam !"));
        KopirujZaznamy(aZaznamy, sRok, *pZdroj, *pCiel);
      });
  FreeTriedaForm(pZdroj);
  FreeTriedaForm(pCiel);
  if (!bSkopirovane)
    return;
  SYS_Error->SetInfo(QStringLiteral("Kopírovanie záznamov bolo úspešne dokončené !"));
  if (sRok != SYS_Global->sRok)
    SYS_Error->SetWarning(QStringLiteral("Nezabudnite prosím opraviť dátumy na nových dokladoch, nakoľko boli "
                                         "vytvorené do iného obdobia !"));
  FReRetrieve();
}

// Has to run inside the caller's transaction, because the first failure throws and leaves the
// copies made so far to be undone there. For the records 5, 0, 8 it copies 5, skips 0, and an
// error in 8 takes the copy of 5 with it.
void TSYS_PrehladGridForm::KopirujZaznamy(const QList<int>& aZaznamy, const QString& sRok, TSYS_SubjektForm& zdroj,
                                          TSYS_SubjektForm& ciel) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The target year has to have its row in ksz.uzavierky; no row gives an invalid value. The check
  // comes before the loop because all copies share the year.
  if (!c.Value(QStringLiteral("SELECT ksz.uzavierky.rok FROM ksz.uzavierky WHERE ksz.uzavierky.rok = :rok"),
               {{QStringLiteral("rok"), sRok.toInt()}})
           .isValid())
    throw EKolmar(QStringLiteral("Cieľový rok ") + sRok + QStringLiteral(" pre nové záznamy ešte nie je otvorený !"));
  // An empty text means that the period accepts records; anything else is the reason why not, and
  // is passed on to the user.
  const QString sUzavierka = SYS_ConnectionForm->FKontrolaUzavierky(sRok.toInt(), nTriedaG);
  if (!sUzavierka.isEmpty())
    throw EKolmar(sUzavierka);
  for (int nCislo : aZaznamy) {
    if (nCislo == 0)
      continue;
    if (!zdroj.FRetrieve(nCislo))
      throw EKolmar(QStringLiteral("Chyba pri načítaní zdrojového záznamu !"));
    if (!zdroj.FAcceptHlavicka(zdroj.Hlavicka))
      throw EKolmar(QStringLiteral("Kopírovanie záznamu nie je povolené !"));
    // The copy goes into the source's folder and takes the next code of its numbering.
    if (!ciel.FReset(zdroj.nCislo_zlozky, sRok))
      throw EKolmar(QStringLiteral("Chyba pri inicializácií cieľového záznamu !"));
    // The key and the code are left out because they have to remain those of the new record, not
    // of the source.
    CopyFields(zdroj.Hlavicka, ciel.Hlavicka, {QStringLiteral("cislo_subjektu"), QStringLiteral("refer")});
    if (!ciel.FUpdate(true, sRok))
      throw EKolmar(QStringLiteral("Chyba pri uložení hlavičky cieľového záznamu !"));
    // The lines are copied last, when the new header they belong to has been saved.
    zdroj.FKopirujPolozky(ciel, sRok);
  }
}

// Deletes one record, by the rules of the class's record if there is one, otherwise by this
// overview's hooks. In both ways bVizualny decides whether the closed period is checked. An
// EKolmar from the first way is reported and becomes false; one from the hooks' way goes on to the
// caller.
bool TSYS_PrehladGridForm::FDelete(int nCislo) {
  try {
    // An overview of no class (nTriedaG 0) deletes by its own hooks.
    if (const std::unique_ptr<TSYS_Zaznam> pZaznam = nTriedaG > 0 ? NajdiTriedaZaznam(nTriedaG) : nullptr) {
      pZaznam->bVizualny = bVizualny; // a deletion the user asked for checks the closed period
      return pZaznam->FDelete(nCislo);
    }
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  // The hooks only forward to this form's methods. They hold its pointer, so they are used within
  // this call and not kept.
  TSYS_Zaznam::TVymaz hooks;
  hooks.fBeforeDelete = [this](int n) { return FBeforeDelete(n); };
  hooks.fBeforeDeleteInTrans = [this](int n) { return FBeforeDeleteInTrans(n); };
  hooks.fAfterDelete = [this] { return FAfterDelete(); };
  hooks.bUzavierka = bVizualny; // deletions from code leave the closed period to their callers
  return TSYS_Zaznam::Vymaz(nCislo, hooks);
}

void TSYS_PrehladGridForm::mniVymazClick() {
  if (!Hlavicka.Active() || Hlavicka.IsEmpty())
    return;
  if (!DevGrid->View().selectionModel()->hasSelection()) {
    SYS_Error->SetFail(QStringLiteral("Nie je označený ani jeden záznam !"));
    return;
  }
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete vymazať označené záznamy ?")) != TAnswer::Yes)
    return;
  try {
    for (int nCislo : OznaceneZaznamy(
             QStringLiteral("Chyba pri vymazaní záznamu - prehľad neobsahuje stľpec cislo_subjektu !"))) {
      // The first record that fails ends the loop, and the message names it by its code. Zeros are
      // skipped without an error.
      if (nCislo != 0 && !FDelete(nCislo))
        throw EKolmar(QStringLiteral("Chyba pri vymazaní záznamu č. ") + GetReferSubjektu(nCislo) +
                      QStringLiteral(" !"));
    }
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
  }
  // Reloaded after a failure as well, since records before the failing one may already be gone.
  mniObnovClick();
}

// This catch serves the lookup of the default report; SpustiZostavu reports its own EKolmar and
// does not pass it on.
void TSYS_PrehladGridForm::mniTlacClick() {
  try {
    SpustiZostavu(PredvolenaZostava(nTriedaG));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sChybaZostavy, e.Text()));
  }
}

// Without marks the list of records stays empty and the launcher can go by the current record, its
// last argument, which is 0 when there is none. The key column is therefore required only when
// something is marked.
void TSYS_PrehladGridForm::SpustiZostavu(int nZostava) {
  try {
    QList<int> aSubjekty;
    if (DevGrid->View().selectionModel()->hasSelection())
      aSubjekty = OznaceneZaznamy(
          QStringLiteral("Chyba pri spustení zostavy - prehľad neobsahuje stľpec cislo_subjektu !"));
    SYS_ZostavaLauncher()(nTriedaG, nZlozkaG, nZostava, aSubjekty, AktualnyZaznam());
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sChybaZostavy, e.Text()));
  }
}

// The lowest number wins when several reports are flagged as default: of 7 and 12 it returns 7.
// With none flagged it throws, so the result is an existing report.
int PredvolenaZostava(int nTrieda) {
  const QVariant nZostava = SYS_ConnectionForm->SQLConnect.Value(
      QStringLiteral("SELECT z.cislo_zostavy FROM ksz.zostavy z WHERE z.cislo_triedy = :trieda "
                     "AND COALESCE(z.predvoleny, 'N') = 'A' ORDER BY z.cislo_zostavy LIMIT 1"),
      {{QStringLiteral("trieda"), nTrieda}});
  if (!nZostava.isValid())
    throw EKolmar(QStringLiteral("Okno nemá nastavenú predvolenú tlačovú zostavu, používajte prosím menu "
                                 "\"Zostavy\" !"));
  return nZostava.toInt();
}

// Returns a reference so that the program can assign its own launcher. Until then each start of a
// report throws the message that it is not implemented.
TSYS_ZostavaLauncher& SYS_ZostavaLauncher() {
  static TSYS_ZostavaLauncher fLauncher = [](int, int, int, const QList<int>&, int) {
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  };
  return fLauncher;
}

// Creates the overview registered under the name in the class's row. It does not return null: an
// unknown class and an unregistered name both throw EKolmar. The caller owns the window.
std::unique_ptr<TSYS_PrehladGridForm> CreatePrehladTriedy(int nTrieda) {
  const QVariant sTrieda = SYS_ConnectionForm->SQLConnect.Value(
      QStringLiteral("SELECT trieda_prehlad FROM ksz.triedy WHERE cislo_triedy = :trieda"),
      {{QStringLiteral("trieda"), nTrieda}});
  if (!sTrieda.isValid())
    throw EKolmar(QStringLiteral("Trieda č. %1 neexistuje v databáze !").arg(nTrieda));
  auto pPrehlad = TSYS_PrehladRegistry::Instance().Create(sTrieda.toString().trimmed());
  if (!pPrehlad)
    throw EKolmar(QStringLiteral("Objekt prehľadu pre triedu č. %1 nie je implementovaný !").arg(nTrieda));
  // Set only after creation, because the registry creates by name and does not get the class
  // number. FDelete and FRetrieve rely on it.
  pPrehlad->nTriedaG = nTrieda;
  return pPrehlad;
}

// A class with a record class keeps its delete rules there: its records go without
// any window. Other classes delete through their overview and its hooks; a class
// with neither (records only code writes, as a computation's results) has no rules
// beyond the framework's own.
bool DeleteSubjekt(int nCislo) { return DeleteSubjekty({nCislo}); }

// ---- functions

void TSYS_PrehladGridForm::mniFunkciaClick(int nCislo, const QString& sCaption) {
  TSYS_FunkciaRun run;
  run.nTrieda = nTriedaG;
  run.nFunkcia = nCislo;
  run.nZlozka = nZlozkaG;
  run.sNazov = TSYS_FunkciaRun::MenuNazov(sCaption);
  run.sKoniec = TSYS_FunkciaRun::sPreOznacene;
  // Asked for when the run needs the records. No marks give an empty list without an error; the
  // key column is demanded only if something is marked.
  run.fSubjekty = [this] {
    if (!DevGrid->View().selectionModel()->hasSelection())
      return QList<int>();
    return OznaceneZaznamy(QStringLiteral("Chyba pri spustení funkcie - prehľad neobsahuje stľpec cislo_subjektu !"));
  };
  // A function that stopped half-way may have written as well.
  run.Run();
  mniObnovClick();
}

// Chooses the work by the function's name in nFunkciaN: the posting names go to the accounting
// engine, the rest to FOstatne by number. "Hromadné rozúčtovanie" in double entry, for example,
// ends in FUctuj(true), while in single entry it ends in FUctujJU.
bool TSYS_PrehladGridForm::FRun() {
  // Each posting name as the catalogues of different origins spell it.
  static const QStringList aHromadne{QStringLiteral("Hromadné rozúčtovanie"), QStringLiteral("Hromadné rozúètovanie"),
                                     QStringLiteral("Hromadné rozúctovanie")};
  static const QStringList aJednotlive{QStringLiteral("Rozúčtovanie"), QStringLiteral("Rozúètovanie"),
                                       QStringLiteral("Rozúctovanie")};
  const bool bHromadne = aHromadne.contains(nFunkciaN);
  const bool bStorno = nFunkciaN == QLatin1String("Stornovanie");
  if (!bHromadne && !bStorno && !aJednotlive.contains(nFunkciaN))
    return FOstatne();
  // The log of a posting run is always shown.
  if (frmParam)
    frmParam->bShowNoError = true;
  const bool bJU = SYS_Global->IsJU();
  if (bStorno)
    return bJU ? FStornujJU() : FStornuj();
  return bJU ? FUctujJU(bHromadne) : FUctuj(bHromadne);
}

// Registers a handler for this window. A second one under the same number replaces the first, and
// it takes precedence over a shared handler in FOstatne.
void TSYS_PrehladGridForm::RegisterFunkcia(int nCislo, std::function<void()> fHandler) {
  aFunkcie.insert(nCislo, std::move(fHandler));
}

namespace {

// A static inside a function exists from the first call on, so handlers can be registered during
// the start of the program, whatever the order in which its source files are initialised.
QHash<int, TSYS_PrehladGridForm::TSpolocnaFunkcia>& SpolocneFunkcie() {
  static QHash<int, TSYS_PrehladGridForm::TSpolocnaFunkcia> a;
  return a;
}

} // namespace

// The constant true lets the call initialise a static variable, which is a way to register before
// main runs.
bool TSYS_PrehladGridForm::RegisterSpolocnaFunkcia(int nCislo, TSpolocnaFunkcia fHandler) {
  SpolocneFunkcie().insert(nCislo, std::move(fHandler));
  return true;
}

bool TSYS_PrehladGridForm::FOstatne() {
  // The window's own handler is looked up first, then the shared one, which is wrapped so that it
  // gets this window. The wrapper copies the shared handler because fSpolocna ends with the if.
  std::function<void()> fHandler = aFunkcie.value(nFunkcia);
  if (!fHandler)
    if (const TSpolocnaFunkcia fSpolocna = SpolocneFunkcie().value(nFunkcia))
      fHandler = [this, fSpolocna] { fSpolocna(*this); };
  const TSYS_Error::TNestedRun beh(*SYS_Error);
  // A function of the catalogue whose work this program does not have yet did
  // nothing: that is no success.
  if (!fHandler) {
    SYS_Error->SetFail(QStringLiteral("Funkcia \"%1\" (č. %2) nie je v tejto verzii programu k dispozícii !")
                           .arg(nFunkciaN)
                           .arg(nFunkcia));
    return false;
  }
  try {
    // Handlers return nothing. EAbort ends quietly with false, other exceptions are reported here,
    // and an error the handler itself told SYS_Error is picked up by RunFailed below.
    fHandler();
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vykonaní funkcie !"), ExceptionText(std::current_exception())));
    return false;
  }
  return !SYS_Error->RunFailed();
}

// Gives the accounting engine, or null after reporting that there is none, so callers just return
// false without a message of their own.
TSYS_Uctovanie* TSYS_PrehladGridForm::Uctovanie() {
  TSYS_Uctovanie* pEngine = SYS_Uctovanie();
  if (!pEngine)
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
  return pEngine;
}

// Only the first nPocetSub entries of aSubjekty count: with five entries and nPocetSub 3 the batch
// gets three. A number above the size gives the whole list.
TSYS_UctovanieDavka TSYS_PrehladGridForm::Davka() const {
  return TSYS_UctovanieDavka(nTriedaG, aSubjekty.mid(0, nPocetSub));
}

bool TSYS_PrehladGridForm::FUctuj(bool bHromadne) {
  TSYS_Uctovanie* p = Uctovanie();
  if (!p)
    return false;
  TSYS_UctovanieDavka davka = Davka();
  // Only a bulk posting sets bKontrola; the other runs here leave the batch as Davka made it.
  davka.bKontrola = bHromadne;
  return p->FUctuj(davka);
}

bool TSYS_PrehladGridForm::FStornuj() {
  TSYS_Uctovanie* p = Uctovanie();
  return p && p->FStornuj(Davka());
}

// The single-entry posting shows no dialog, bulk or not.
bool TSYS_PrehladGridForm::FUctujJU(bool) {
  TSYS_Uctovanie* p = Uctovanie();
  return p && p->FUctujJU(Davka());
}

bool TSYS_PrehladGridForm::FStornujJU() {
  TSYS_Uctovanie* p = Uctovanie();
  return p && p->FStornujJU(Davka());
}

// ---- deleting many records

bool DeleteSubjekty(const QList<int>& aCisla) {
  // Nothing to delete is a success, and no query is sent.
  if (aCisla.isEmpty())
    return true;
  // The class and code of every record, in one trip; the records of each class then
  // go together through its record, or its overview's hooks one by one.
  TSYS_Result r;
  try {
    // The left join keeps records whose folder is not found; they come as class 0. The = ANY test
    // returns a record once even if its number was given twice.
    r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT s.cislo_subjektu, coalesce(z.trieda, 0), s.refer FROM ksz.subjekty s "
                       "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                       "WHERE s.cislo_subjektu = ANY(CAST(:cisla AS integer[])) ORDER BY s.cislo_subjektu"),
        {{QStringLiteral("cisla"), IntArrayToSQLArray(aCisla)}});
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní záznamov !"), e.Text()));
    return false;
  }
  // The hash has no order of its own, so aTriedy keeps the classes as they were first met. Records
  // 3, 5, 8 of classes 20, 30, 20 give aTriedy 20, 30 and mCisla[20] with 3, 8.
  QList<int> aTriedy;
  QHash<int, QList<int>> mCisla;
  QHash<int, QString> mRefer;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nTrieda = int(r.AsInteger(i, 1));
    if (!aTriedy.contains(nTrieda))
      aTriedy << nTrieda;
    mCisla[nTrieda] << int(r.AsInteger(i, 0));
    mRefer.insert(int(r.AsInteger(i, 0)), r.AsString(i, 2));
  }
  const auto Chyba = [&](const QList<int>& a) {
    return a.size() == 1 ? QStringLiteral("Chyba pri vymazaní záznamu %1 !").arg(mRefer.value(a.first()))
                         : QStringLiteral("Chyba pri vymazaní záznamov !");
  };
  QList<int> aChybajuce;
  // Numbers the query did not return, each noted once. A single missing one stops the call before
  // anything is deleted.
  for (int n : aCisla)
    if (!mRefer.contains(n) && !aChybajuce.contains(n))
      aChybajuce << n;
  if (!aChybajuce.isEmpty()) {
    SYS_Error->SetFail(FailText(Chyba(aChybajuce), QStringLiteral("Subjekt č. %1 neexistuje !").arg(aChybajuce.first())));
    return false;
  }
  for (int nTrieda : std::as_const(aTriedy)) {
    const QList<int>& a = mCisla[nTrieda];
    try {
      bool bOk = true;
      // Three ways: the class's record takes all numbers in one call; a class with no overview
      // name uses the framework's deletion without hooks; otherwise a new overview is created for
      // each number, and after a failure bOk keeps the remaining ones from being tried.
      if (const std::unique_ptr<TSYS_Zaznam> pZaznam = NajdiTriedaZaznam(nTrieda))
        bOk = pZaznam->FDelete(a);
      else if (PrehladTriedy(nTrieda).isEmpty())
        bOk = TSYS_Zaznam::Vymaz(a, {});
      else
        for (int n : a)
          bOk = bOk && CreatePrehladTriedy(nTrieda)->FDelete(n);
      if (!bOk)
        throw EKolmar(QStringLiteral("Vymazanie záznamu nebolo úspešné !"));
    } catch (const EKolmar& e) {
      // The first class that fails ends the work, and those after it in aTriedy are not touched. A
      // refusal without an exception arrives here too, through the throw above.
      SYS_Error->SetFail(FailText(Chyba(a), e.Text()));
      return false;
    }
  }
  return true;
}
