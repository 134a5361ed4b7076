#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Global.h"
#include "support/ModalWindow.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/dialogs/SYS_UpravaZlozkyForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBox>
#include <QTest>
#include <gtest/gtest.h>


namespace {

// Two modules; kinds sorted by name within a module ("Číselníky" before "Doklady");
// folders offered ("N"), hidden ("A") and without the flag; functions; an entry
// twice in a row; a kind without its row; a module without its row.
// The test's tree replaces the delivered one, and its folders 16 to 22 the delivered
// folders of those numbers with their records and the delivered VAT codes, shared
// accounts, posting templates and warehouse configuration that point at the accounts and
// codes among them.
const char* const sCatalogue =
    "DELETE FROM ksz.strom; DELETE FROM ksz.modul; DELETE FROM ksz.typ_zlozky;"
    "DELETE FROM ksz.spolocne_ucty; DELETE FROM ksz.skl_konfig; DELETE FROM ksz.subjekty WHERE zlozka = 26;"
    "DELETE FROM ksz.subjekty WHERE zlozka = 18;"
    "DELETE FROM ksz.subjekty WHERE zlozka BETWEEN 16 AND 22; DELETE FROM ksz.zlozky WHERE cislo_zlozky BETWEEN 16 AND 22;"
    "INSERT INTO ksz.modul (cislo_modulu, nazov) VALUES (1, 'Účtovníctvo'), (2, 'Mzdy');"
    "INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Doklady'), (2, 'Číselníky'), (8, 'Funkcie');"
    "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) VALUES"
    "  (16, 'Pokladňa', 23, 'PK###', 'N', 'N', 'A'), (17, 'Banka', 31, 'BV###', 'A', 'N', 'N'),"
    "  (18, 'Faktúry', 10, NULL, 'A', 'N', 'N'), (19, 'Skryté', 23, NULL, 'N', 'A', 'N'),"
    "  (20, 'Bez príznaku', 23, NULL, 'N', NULL, 'N'), (21, 'Partneri', 11, NULL, 'A', 'N', 'N'),"
    "  (22, 'Pokladňa EUR', 23, NULL, 'N', 'N', 'N');"
    "INSERT INTO ksz.funkcie (cislo_funkcie, nazov) VALUES (501, 'Uzávierka'), (502, 'Prepočet');"
    "INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (1, 1, 16), (1, 1, 17), (1, 1, 18), (1, 1, 19), (1, 1, 20),"
    "  (1, 1, 22), (1, 1, 22), (1, 2, 21), (1, 8, 501), (1, 8, 502), (1, 8, 502), (1, 9, 18), (2, 1, 17), (3, 1, 16)";

const char* const sMenuTree = "Účtovníctvo 0 #0\n"
                              "  Číselníky 0 #1\n"
                              "    Partneri 21 #2\n"
                              "  Doklady 0 #1\n"
                              "    Banka 17 #2\n"
                              "    Faktúry 18 #2\n"
                              "    Pokladňa 16 #2\n"
                              "    Pokladňa EUR 22 #2\n"
                              "  Funkcie 0 #1\n"
                              "    Prepočet -502 #3\n"
                              "    Uzávierka -501 #3\n"
                              "Mzdy 0 #0\n"
                              "  Doklady 0 #1\n"
                              "    Banka 17 #2";

void DumpItem(const QTreeWidgetItem* p, int nDepth, QStringList& a) {
  a.append(QString(nDepth * 2, QLatin1Char(' ')) + p->text(0) + QLatin1Char(' ') +
           QString::number(p->data(0, nNavDataRole).toInt()) + QStringLiteral(" #") +
           QString::number(p->data(0, nNavImageRole).toInt()) + (p->isExpanded() ? QStringLiteral(" +") : QString()));
  for (int i = 0; i < p->childCount(); ++i)
    DumpItem(p->child(i), nDepth + 1, a);
}

// A tree as lines "text number #image", indented by level, " +" when expanded.
QString Dump(const QTreeWidget* pTree) {
  QStringList a;
  for (int i = 0; i < pTree->topLevelItemCount(); ++i)
    DumpItem(pTree->topLevelItem(i), 0, a);
  return a.join(QLatin1Char('\n'));
}

QTreeWidgetItem* FindItem(QTreeWidgetItem* p, const QString& sText) {
  if (p->text(0) == sText)
    return p;
  for (int i = 0; i < p->childCount(); ++i)
    if (QTreeWidgetItem* pFound = FindItem(p->child(i), sText))
      return pFound;
  return nullptr;
}

// The first node with this text, in the order shown.
QTreeWidgetItem* Find(QTreeWidget* pTree, const QString& sText) {
  for (int i = 0; i < pTree->topLevelItemCount(); ++i)
    if (QTreeWidgetItem* pFound = FindItem(pTree->topLevelItem(i), sText))
      return pFound;
  return nullptr;
}

QPoint Center(QTreeWidget* pTree, QTreeWidgetItem* pItem) {
  pTree->scrollToItem(pItem);
  return pTree->visualItemRect(pItem).center();
}

void DoubleClick(QTreeWidget* pTree, QTreeWidgetItem* pItem) {
  const QPointF pos = Center(pTree, pItem);
  QWidget* pViewport = pTree->viewport();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, pos, pViewport->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &e);
  }
}

// Ends a node drag at pos of the tree's viewport: enter, move, drop, as a drag inside it does.
void Drop(QTreeWidget* pTree, const QPoint& pos) {
  QMimeData mime;
  mime.setData(QLatin1String(sNavMimeType), "1");
  QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTree->viewport(), &enter);
  QDragMoveEvent move(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTree->viewport(), &move);
  QDropEvent drop(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTree->viewport(), &drop);
}

// Answers the folder dialog that opens next: checks what it shows, types the new
// values and closes it with "Ulož" (or "Skonči").
void AnswerFolderDialog(const QString& sShownNazov, const QString& sShownMaska, const QString& sNazov,
                        const QString& sMaska, bool bUloz = true) {
  OnModalWindow([=](QWidget* pModal) {
    auto* pForm = qobject_cast<TSYS_UpravaZlozkyForm*>(pModal);
    if (!pForm) {
      ADD_FAILURE() << "not the folder dialog";
      pModal->close();
      return;
    }
    EXPECT_EQ(pForm->windowTitle(), QStringLiteral("Parametre zložky"));
    EXPECT_EQ(pForm->edtNazov->text(), sShownNazov);
    EXPECT_EQ(pForm->edtMaska->text(), sShownMaska);
    pForm->edtNazov->setText(sNazov);
    pForm->edtMaska->setText(sMaska);
    (bUloz ? pForm->btnOK : pForm->btnSkonci)->click();
  });
}

// Fails the test and closes any modal window that opens while it lives.
class TNoModalWindow {
public:
  TNoModalWindow() {
    QObject::connect(&timer, &QTimer::timeout, [] {
      if (QWidget* pModal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected window " << pModal->windowTitle().toStdString();
        pModal->close();
      }
    });
    timer.start(20);
  }

private:
  QTimer timer;
};

struct TPane : TClientSession {
  TPane() {
    AsOwner(QString::fromUtf8(sCatalogue));
    SYS_Global->sKlient = QStringLiteral("Firma");
    pane.resize(260, 560);
    pane.show();
    Reset();
  }
  ~TPane() {
    SYS_Global->sKlient.clear();
    SYS_Global->bReadOnly = false;
  }
  void Reset() {
    pane.ResetStrom();
    pane.ResetOblubene();
    pane.ResetNedavne();
    pane.dxMainTree->expandAll();
  }
  // The favourites as stored: "number=position" in stored order.
  QString Stored() {
    return owner
        .Value(QStringLiteral("SELECT coalesce(string_agg(cislo_zlozky || '=' || poradie, ' ' ORDER BY poradie), '') "
                              "FROM ksz.oblubene"))
        .toString();
  }
  QString Count(const QString& sFrom) {
    return owner.Value(QStringLiteral("SELECT count(*) FROM ") + sFrom).toString();
  }
  // Opens the context menu on the node (selected first), as a right click does.
  void PopupOn(const QString& sText, TSYS_NavigationTree* pTree = nullptr) {
    pTree = pTree ? pTree : pane.dxMainTree;
    QTreeWidgetItem* p = Find(pTree, sText);
    ASSERT_TRUE(p) << sText.toStdString();
    pTree->setCurrentItem(p);
    ASSERT_TRUE(pane.PripravTreePopup(pTree, Center(pTree, p)));
  }
  void ClearMessages() { prompter.aMessages.clear(); }

  TSYS_NavigationPane pane;
};

} // namespace

// Modules, kinds (by name) and entries in catalogue order: offered folders only,
// functions always, an entry twice in a row once, nothing under a missing kind or
// module. Built collapsed; without a client every tree stays empty.
TEST(SYS_NavigationPane, MenuTreeFromCatalogue) {
  TPane t;
  t.pane.ResetStrom();
  EXPECT_EQ(Dump(t.pane.dxMainTree).toStdString(), sMenuTree);
  EXPECT_EQ(t.pane.dxMainFavorites->topLevelItemCount(), 0);
  EXPECT_EQ(t.pane.dxMainHistory->topLevelItemCount(), 0);

  QStringList aGroups;
  for (int i = 0; i < t.pane.dxMainNavBar->count(); ++i)
    aGroups.append(t.pane.dxMainNavBar->itemText(i));
  EXPECT_EQ(aGroups, QStringList({QStringLiteral("Prehľady"), QStringLiteral("Obľúbené"), QStringLiteral("Nedávne")}));

  t.AsOwner(QStringLiteral("INSERT INTO ksz.oblubene VALUES (16, 1); INSERT INTO ksz.nedavne VALUES (16, localtimestamp)"));
  SYS_Global->sKlient.clear();
  t.Reset();
  for (QTreeWidget* pTree : {static_cast<QTreeWidget*>(t.pane.dxMainTree), static_cast<QTreeWidget*>(t.pane.dxMainFavorites),
                             static_cast<QTreeWidget*>(t.pane.dxMainHistory)})
    EXPECT_EQ(pTree->topLevelItemCount(), 0);
}

// The context menu belongs to the selected node under the mouse and not to a
// grouping node; folder operations only for the folder classes that allow them.
TEST(SYS_NavigationPane, ContextMenuFollowsNode) {
  TPane t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.oblubene VALUES (16, 1)"));
  t.pane.ResetOblubene();
  struct TCase {
    bool bOblubene;
    const char* sNode;
    const char* sSelected; // the node selected before the right click
    bool bShown, bPridat, bVymazat, bZlozka;
  };
  const TCase aCases[] = {
      {false, "Pokladňa", "Pokladňa", true, true, false, true},   // class 23
      {false, "Banka", "Banka", true, true, false, true},         // class 31
      {false, "Faktúry", "Faktúry", true, true, false, false},    // class 10
      {false, "Uzávierka", "Uzávierka", true, true, false, false}, // a function
      {false, "Účtovníctvo", "Účtovníctvo", false, false, false, false},
      {false, "Funkcie", "Funkcie", false, false, false, false},
      {false, "Pokladňa", "Banka", false, false, false, false}, // another node selected
      {true, "Pokladňa", "Pokladňa", true, false, true, false},
      {true, "Obľúbené", "Obľúbené", false, false, false, false},
  };
  for (const TCase& c : aCases) {
    TSYS_NavigationTree* pTree = c.bOblubene ? t.pane.dxMainFavorites : t.pane.dxMainTree;
    t.pane.dxMainNavBar->setCurrentWidget(pTree);
    QTreeWidgetItem* pNode = Find(pTree, QString::fromUtf8(c.sNode));
    ASSERT_TRUE(pNode) << c.sNode;
    pTree->setCurrentItem(Find(pTree, QString::fromUtf8(c.sSelected)));
    t.pane.ndInsert = nullptr;
    const std::string sCase = std::string(c.bOblubene ? "favourites " : "tree ") + c.sNode;
    ASSERT_EQ(t.pane.PripravTreePopup(pTree, Center(pTree, pNode)), c.bShown) << sCase;
    if (!c.bShown)
      continue;
    EXPECT_EQ(t.pane.mniPridat->isEnabled(), c.bPridat) << sCase;
    EXPECT_EQ(t.pane.mniVymazat->isEnabled(), c.bVymazat) << sCase;
    for (QAction* pAction : {t.pane.mniPremenovatZL, t.pane.mniKopirovatZL, t.pane.mniVymazatZL})
      EXPECT_EQ(pAction->isEnabled(), c.bZlozka) << sCase << " " << pAction->text().toStdString();
    const bool bFolderOfTree = !c.bOblubene && TSYS_NavigationTree::Cislo(pNode) > 0;
    EXPECT_EQ(t.pane.ndInsert, bFolderOfTree ? pNode : nullptr) << sCase;
  }
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// A double click or Enter opens a folder or runs a function; in the recent tree only
// folders open.
TEST(SYS_NavigationPane, DoubleClickOrEnterOpensFolderOrRunsFunction) {
  TPane t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.oblubene VALUES (-502, 1), (17, 2);"
                           "INSERT INTO ksz.nedavne VALUES (21, localtimestamp)"));
  t.pane.ResetOblubene();
  t.pane.ResetNedavne();
  QStringList aSignals;
  QObject::connect(&t.pane, &TSYS_NavigationPane::RunClassRequested,
                   [&](int n) { aSignals.append(QStringLiteral("zlozka %1").arg(n)); });
  QObject::connect(&t.pane, &TSYS_NavigationPane::RunFunctionRequested,
                   [&](int n) { aSignals.append(QStringLiteral("funkcia %1").arg(n)); });
  struct TCase {
    int nTree; // 0 menu tree, 1 favourites, 2 recent
    const char* sNode;
    const char* sSignal; // "" none
  };
  const TCase aCases[] = {
      {0, "Pokladňa", "zlozka 16"}, {0, "Uzávierka", "funkcia 501"}, {0, "Doklady", ""},
      {1, "Prepočet", "funkcia 502"}, {1, "Banka", "zlozka 17"},     {1, "Obľúbené", ""},
      {2, "Partneri", "zlozka 21"},   {2, "Dnes", ""},
  };
  for (const TCase& c : aCases) {
    QTreeWidget* pTree = c.nTree == 0   ? static_cast<QTreeWidget*>(t.pane.dxMainTree)
                         : c.nTree == 1 ? static_cast<QTreeWidget*>(t.pane.dxMainFavorites)
                                        : static_cast<QTreeWidget*>(t.pane.dxMainHistory);
    t.pane.dxMainNavBar->setCurrentWidget(pTree);
    QTreeWidgetItem* pNode = Find(pTree, QString::fromUtf8(c.sNode));
    ASSERT_TRUE(pNode) << c.sNode;
    aSignals.clear();
    DoubleClick(pTree, pNode);
    EXPECT_EQ(aSignals.join(QLatin1Char(',')), QString::fromUtf8(c.sSignal)) << c.sNode;
    // Enter on the node, as a user at the keyboard opens it.
    aSignals.clear();
    pTree->setCurrentItem(pNode);
    QTest::keyClick(pTree, Qt::Key_Return);
    EXPECT_EQ(aSignals.join(QLatin1Char(',')), QString::fromUtf8(c.sSignal)) << "Enter: " << c.sNode;
  }
}

// Adding puts the node at the end (position 1 in an empty list); adding one that is
// there changes nothing; removing takes it out; the tree follows the stored order.
TEST(SYS_NavigationPane, FavouritesAddedOnceAtTheEnd) {
  TPane t;
  for (const char* sNode : {"Uzávierka", "Pokladňa", "Uzávierka", "Banka"}) {
    t.PopupOn(QString::fromUtf8(sNode));
    t.pane.mniPridat->trigger();
  }
  EXPECT_EQ(t.Stored(), QStringLiteral("-501=1 16=2 17=3"));
  EXPECT_EQ(Dump(t.pane.dxMainFavorites), QStringLiteral("Obľúbené 0 #0 +\n"
                                                         "  Uzávierka -501 #3\n"
                                                         "  Pokladňa 16 #2\n"
                                                         "  Banka 17 #2"));

  t.PopupOn(QStringLiteral("Pokladňa"), t.pane.dxMainFavorites);
  t.pane.mniVymazat->trigger();
  EXPECT_EQ(t.Stored(), QStringLiteral("-501=1 17=3"));
  EXPECT_EQ(Dump(t.pane.dxMainFavorites), QStringLiteral("Obľúbené 0 #0 +\n"
                                                         "  Uzávierka -501 #3\n"
                                                         "  Banka 17 #2"));
  t.PopupOn(QStringLiteral("Pokladňa"));
  t.pane.mniPridat->trigger();
  EXPECT_EQ(t.Stored(), QStringLiteral("-501=1 17=3 16=4"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// Dropping a favourite on another puts it directly before that one and stores the
// positions 1, 2, 3, … without gaps; a drop on itself, on the root or on empty space
// changes nothing.
TEST(SYS_NavigationPane, DraggingReordersFavourites) {
  TPane t;
  t.pane.dxMainNavBar->setCurrentWidget(t.pane.dxMainFavorites);
  const QString sStart = QStringLiteral("16=1 17=2 18=3 -501=4");
  struct TCase {
    int nMoved;  // child index of the dragged favourite
    int nTarget; // child index of the node dropped on; -1 the root, -2 empty space
    const char* sStored;
  };
  const TCase aCases[] = {
      {3, 0, "-501=1 16=2 17=3 18=4"}, // the fourth onto the first: 4, 1, 2, 3
      {0, 2, "17=1 16=2 18=3 -501=4"},
      {2, 1, "16=1 18=2 17=3 -501=4"},
      {1, 1, "16=1 17=2 18=3 -501=4"},
      {2, -1, "16=1 17=2 18=3 -501=4"},
      {2, -2, "16=1 17=2 18=3 -501=4"},
  };
  for (const TCase& c : aCases) {
    // Gaps in the stored positions are closed by any move.
    t.AsOwner(QStringLiteral("DELETE FROM ksz.oblubene; INSERT INTO ksz.oblubene VALUES (16, 1), (17, 2), (18, 5), (-501, 9)"));
    t.pane.ResetOblubene();
    QTreeWidgetItem* pRoot = t.pane.dxMainFavorites->topLevelItem(0);
    ASSERT_TRUE(pRoot);
    t.pane.dxMainFavorites->setCurrentItem(pRoot->child(c.nMoved));
    const int nMoved = TSYS_NavigationTree::Cislo(pRoot->child(c.nMoved));
    const QPoint pos = c.nTarget >= 0    ? Center(t.pane.dxMainFavorites, pRoot->child(c.nTarget))
                       : c.nTarget == -1 ? Center(t.pane.dxMainFavorites, pRoot)
                                         : QPoint(5, t.pane.dxMainFavorites->viewport()->height() - 3);
    ASSERT_TRUE(c.nTarget != -2 || !t.pane.dxMainFavorites->itemAt(pos));
    Drop(t.pane.dxMainFavorites, pos);
    const bool bMoved = QString::fromUtf8(c.sStored) != sStart;
    EXPECT_EQ(t.Stored(), bMoved ? QString::fromUtf8(c.sStored) : QStringLiteral("16=1 17=2 18=5 -501=9"))
        << c.nMoved << " onto " << c.nTarget;
    // The tree shows the stored order, the moved favourite still selected.
    QStringList aShown;
    for (int i = 0; i < t.pane.dxMainFavorites->topLevelItem(0)->childCount(); ++i)
      aShown.append(QString::number(TSYS_NavigationTree::Cislo(t.pane.dxMainFavorites->topLevelItem(0)->child(i))));
    QStringList aExpected;
    for (const QString& s : QString::fromUtf8(c.sStored).split(QLatin1Char(' ')))
      aExpected.append(s.section(QLatin1Char('='), 0, 0));
    EXPECT_EQ(aShown, aExpected);
    if (bMoved) {
      EXPECT_EQ(TSYS_NavigationTree::Cislo(t.pane.dxMainFavorites->currentItem()), nMoved);
    }
  }
}

// Renaming keeps the folder's own name free (a new mask alone is fine), refuses the
// name of another folder whatever its letter case, and rebuilds the trees.
TEST(SYS_NavigationPane, RenameFolder) {
  TPane t;
  // The application renames user folders only: "Pokladňa" becomes one.
  t.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET cislo_zlozky = 10016 WHERE cislo_zlozky = 16;"
                           "UPDATE ksz.strom SET zlozka = 10016 WHERE zlozka = 16;"
                           "INSERT INTO ksz.oblubene VALUES (10016, 1)"));
  t.pane.ResetOblubene();
  const auto Zlozka = [&] {
    return t.owner.Value(QStringLiteral("SELECT nazov || '/' || maska || '/' || neponukat FROM ksz.zlozky "
                                        "WHERE cislo_zlozky = 10016"))
        .toString();
  };
  struct TCase {
    const char* sShownMaska;
    const char* sNazov;
    const char* sMaska;
    bool bUloz;
    const char* sStored;
    const char* sMessage;
  };
  const TCase aCases[] = {
      {"PK###", "Pokladňa", "P####", true, "Pokladňa/P####/N", "Premenovanie zložky úspešne dokončené !"},
      {"P####", "BANKA ", "B####", true, "Pokladňa/P####/N", "Zložka s takýmto názvom už existuje !"},
      {"P####", "Iná", "I###", false, "Pokladňa/P####/N", ""},
      {"P####", "Hlavná pokladňa", "HP###", true, "Hlavná pokladňa/HP###/N", "Premenovanie zložky úspešne dokončené !"},
  };
  QString sShownNazov = QStringLiteral("Pokladňa");
  for (const TCase& c : aCases) {
    t.ClearMessages();
    t.pane.ResetStrom();
    t.pane.dxMainTree->expandAll();
    t.PopupOn(sShownNazov);
    AnswerFolderDialog(sShownNazov, QString::fromUtf8(c.sShownMaska), QString::fromUtf8(c.sNazov),
                       QString::fromUtf8(c.sMaska), c.bUloz);
    t.pane.mniPremenovatZL->trigger();
    EXPECT_EQ(Zlozka(), QString::fromUtf8(c.sStored)) << c.sNazov;
    EXPECT_EQ(t.Messages(), QString::fromUtf8(c.sMessage)) << c.sNazov;
    sShownNazov = QString::fromUtf8(c.sStored).section(QLatin1Char('/'), 0, 0);
  }
  // Both trees show the new name at once.
  EXPECT_EQ(Find(t.pane.dxMainTree, QStringLiteral("Hlavná pokladňa"))->data(0, nNavDataRole).toInt(), 10016);
  EXPECT_EQ(Find(t.pane.dxMainFavorites, QStringLiteral("Hlavná pokladňa"))->data(0, nNavDataRole).toInt(), 10016);
  EXPECT_EQ(t.module.TranCount(), 0);
}

// A copy takes a new, unused name and lands beside its template with the template's
// class and flags; an existing name, or a template whose place in the tree is not
// unique, is refused and nothing is created.
TEST(SYS_NavigationPane, CopyFolder) {
  TPane t;
  struct TCase {
    const char* sVzor;
    const char* sShownMaska;
    const char* sNazov;
    const char* sMessage;
  };
  const TCase aCases[] = {
      {"Pokladňa", "PK###", "faktúry", "Zložka s takýmto názvom už existuje !"},
      {"Pokladňa EUR", "", "Pokladňa USD", "Nejednoznačné miesto starej zložky v navigátore !"},
      {"Pokladňa", "PK###", "Pokladňa 2", "Kopírovanie zložky úspešne dokončené !"},
  };
  const int nZlozky = t.Count(QStringLiteral("ksz.zlozky")).toInt(); // with the delivered folders
  for (const TCase& c : aCases) {
    t.ClearMessages();
    t.PopupOn(QString::fromUtf8(c.sVzor));
    AnswerFolderDialog(QString::fromUtf8(c.sVzor), QString::fromUtf8(c.sShownMaska), QString::fromUtf8(c.sNazov),
                       QStringLiteral("P2###"));
    t.pane.mniKopirovatZL->trigger();
    EXPECT_EQ(t.Messages(), QString::fromUtf8(c.sMessage)) << c.sNazov;
    t.pane.dxMainTree->expandAll();
  }
  EXPECT_EQ(t.Count(QStringLiteral("ksz.zlozky")).toInt(), nZlozky + 1);
  EXPECT_EQ(t.owner
                .Value(QStringLiteral("SELECT z.nazov || '/' || z.maska || '/' || z.trieda || '/' || z.neponukat || '/' "
                                      "  || z.jednoznacna_referencia || '/' || s.modul || '/' || s.typ "
                                      "FROM ksz.zlozky z JOIN ksz.strom s ON s.zlozka = z.cislo_zlozky "
                                      "WHERE z.cislo_zlozky > 10000"))
                .toString(),
            QStringLiteral("Pokladňa 2/P2###/23/N/A/1/1"));
  // The tree was rebuilt with the copy under the template's kind.
  QTreeWidgetItem* pCopy = Find(t.pane.dxMainTree, QStringLiteral("Pokladňa 2"));
  ASSERT_TRUE(pCopy);
  EXPECT_EQ(pCopy->data(0, nNavDataRole).toInt(), 10001);
  EXPECT_EQ(pCopy->parent()->text(0), QStringLiteral("Doklady"));
  EXPECT_EQ(pCopy->parent()->parent()->text(0), QStringLiteral("Účtovníctvo"));
  EXPECT_EQ(t.module.TranCount(), 0);
}

// Deleting asks first; a system folder is refused before anything is deleted, a
// folder with records by the folder routine, a folder numbered as the delivered
// ones by PostgreSQL whatever its flag says; a deleted user folder leaves both trees.
TEST(SYS_NavigationPane, DeleteFolder) {
  TPane t;
  t.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET admin = 'A' WHERE cislo_zlozky = 17;"
                           "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat) "
                           "VALUES (10001, 'Pokladňa USD', 23, 'N', 'N');"
                           "INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (1, 1, 10001);"
                           "INSERT INTO ksz.oblubene VALUES (10001, 1), (17, 2);"
                           "INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (22, 2026, 'P1')"));
  t.pane.ResetStrom();
  t.pane.ResetOblubene();
  struct TCase {
    const char* sNode;
    TAnswer nAnswer;
    const char* sMessage;
    bool bDeleted;
  };
  const TCase aCases[] = {
      {"Banka", TAnswer::Yes, "Systémovú zložku nie je povolené vymazať !", false},
      {"Pokladňa EUR", TAnswer::Yes,
       "Chyba pri vymazaní zložky č. 22 !\r\rChybové hlásenie:\r"
       "Zložka \"Pokladňa EUR\" už obsahuje záznamy, vymazanie nie je povolené !",
       false},
      {"Pokladňa", TAnswer::Yes,
       "Chyba pri vymazaní zložky č. 16 !\r\rChybové hlásenie:\rSystémovú zložku č. 16 nie je povolené meniť !", false},
      {"Pokladňa USD", TAnswer::No, "", false},
      {"Pokladňa USD", TAnswer::Yes, "Vymazanie zložky úspešne dokončené !", true},
  };
  for (const TCase& c : aCases) {
    t.ClearMessages();
    const QString sNode = QString::fromUtf8(c.sNode);
    t.PopupOn(sNode);
    const int n = TSYS_NavigationTree::Cislo(t.pane.ndInsert);
    t.prompter.Expect(QStringLiteral("Skutočne chcete vymazať zložku \"%1\" ?").arg(sNode), c.nAnswer);
    t.pane.mniVymazatZL->trigger();
    EXPECT_EQ(t.Messages(), QString::fromUtf8(c.sMessage)) << c.sNode;
    EXPECT_EQ(t.Count(QStringLiteral("ksz.zlozky WHERE cislo_zlozky = %1").arg(n)) == QStringLiteral("0"), c.bDeleted)
        << c.sNode;
    EXPECT_EQ(t.Count(QStringLiteral("ksz.strom WHERE zlozka = %1").arg(n)) == QStringLiteral("0"), c.bDeleted)
        << c.sNode;
    EXPECT_EQ(Find(t.pane.dxMainTree, sNode) == nullptr, c.bDeleted) << c.sNode;
    t.pane.dxMainTree->expandAll();
  }
  EXPECT_EQ(t.Stored(), QStringLiteral("17=2"));
  EXPECT_EQ(Dump(t.pane.dxMainFavorites), QStringLiteral("Obľúbené 0 #0 +\n  Banka 17 #2"));
}

// The recent tree by day groups, expanded; a click on its header rebuilds it; the
// context menu deletes one folder, a whole day group, or everything.
TEST(SYS_NavigationPane, RecentItemsTree) {
  TPane t;
  t.pane.Navigacia.dDnes = QDate(2026, 3, 14);
  t.AsOwner(QStringLiteral("INSERT INTO ksz.nedavne VALUES (16, '2026-03-14 09:00'), (17, '2026-03-13 23:59'),"
                           "  (18, '2026-03-10 10:00'), (21, '2026-03-09 10:00'), (22, '2025-11-30 10:00')"));
  EXPECT_EQ(t.pane.dxMainHistory->topLevelItemCount(), 0) << "built before the rows came";
  t.pane.dxMainNavBar->setCurrentWidget(t.pane.dxMainHistory);
  for (QAbstractButton* pButton : t.pane.dxMainNavBar->findChildren<QAbstractButton*>())
    if (pButton->text() == QStringLiteral("Nedávne"))
      pButton->click();
  EXPECT_EQ(Dump(t.pane.dxMainHistory), QStringLiteral("Dnes 0 #6 +\n"
                                                       "  Pokladňa 16 #2\n"
                                                       "Včera 0 #6 +\n"
                                                       "  Banka 17 #2\n"
                                                       "Týždeň 0 #6 +\n"
                                                       "  Faktúry 18 #2\n"
                                                       "  Partneri 21 #2\n"
                                                       "Staršie 0 #6 +\n"
                                                       "  Pokladňa EUR 22 #2"));

  t.pane.dxMainHistory->setCurrentItem(nullptr);
  t.pane.dxMainHistory->clearSelection();
  ASSERT_TRUE(t.pane.PripravHistoryPopup(QPoint(5, 5)));
  EXPECT_FALSE(t.pane.mniZmazUzol->isEnabled());
  EXPECT_TRUE(t.pane.mniZmazNedavne->isEnabled());

  struct TCase {
    const char* sNode; // "" deletes all
    const char* sLeft; // the folders left, in the tree's order
  };
  const TCase aCases[] = {{"Banka", "16,18,21,22"}, {"Týždeň", "16,22"}, {"", ""}};
  for (const TCase& c : aCases) {
    if (*c.sNode) {
      t.pane.dxMainHistory->setCurrentItem(Find(t.pane.dxMainHistory, QString::fromUtf8(c.sNode)));
      ASSERT_TRUE(t.pane.PripravHistoryPopup(QPoint(5, 5)));
      ASSERT_TRUE(t.pane.mniZmazUzol->isEnabled());
      t.pane.mniZmazUzol->trigger();
    } else {
      t.pane.mniZmazNedavne->trigger();
    }
    QStringList aShown;
    for (int i = 0; i < t.pane.dxMainHistory->topLevelItemCount(); ++i)
      for (int j = 0; j < t.pane.dxMainHistory->topLevelItem(i)->childCount(); ++j)
        aShown.append(QString::number(TSYS_NavigationTree::Cislo(t.pane.dxMainHistory->topLevelItem(i)->child(j))));
    EXPECT_EQ(aShown.join(QLatin1Char(',')), QString::fromUtf8(c.sLeft)) << c.sNode;
    EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT coalesce(string_agg(cislo_zlozky::text, ',' ORDER BY datum DESC), '') "
                                           "FROM ksz.nedavne"))
                  .toString(),
              QString::fromUtf8(c.sLeft))
        << c.sNode;
  }
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// A read-only session changes no favourite, recent item or folder: each change the
// user asks for is refused with a warning before any dialog or question; the
// recording of an opened folder is skipped without a word.
TEST(SYS_NavigationPane, ReadOnlySessionChangesNothing) {
  TPane t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.oblubene VALUES (16, 1), (17, 2), (18, 3);"
                           "INSERT INTO ksz.nedavne VALUES (16, localtimestamp), (17, localtimestamp - interval '3 days')"));
  t.Reset();
  const auto Snapshot = [&] {
    return t.owner
        .Value(QStringLiteral(
            "SELECT (SELECT string_agg(cislo_zlozky || '=' || poradie, ' ' ORDER BY cislo_zlozky) FROM ksz.oblubene)"
            " || '|' || (SELECT string_agg(cislo_zlozky || '=' || datum, ' ' ORDER BY cislo_zlozky) FROM ksz.nedavne)"
            " || '|' || (SELECT string_agg(cislo_zlozky || '=' || nazov || '/' || coalesce(maska, ''), ' ' "
            "              ORDER BY cislo_zlozky) FROM ksz.zlozky)"
            " || '|' || (SELECT string_agg(concat_ws(',', modul, typ, zlozka), ' ' ORDER BY modul, typ, zlozka) "
            "              FROM ksz.strom)"))
        .toString();
  };
  const QString sBefore = Snapshot();
  SYS_Global->bReadOnly = true;
  TNoModalWindow noWindow;

  t.PopupOn(QStringLiteral("Faktúry"));
  t.pane.mniPridat->trigger();
  t.PopupOn(QStringLiteral("Partneri"));
  t.pane.mniPridat->trigger();
  t.PopupOn(QStringLiteral("Pokladňa"));
  for (QAction* pAction : {t.pane.mniPremenovatZL, t.pane.mniKopirovatZL, t.pane.mniVymazatZL})
    pAction->trigger();
  t.pane.dxMainNavBar->setCurrentWidget(t.pane.dxMainFavorites);
  QTreeWidgetItem* pRoot = t.pane.dxMainFavorites->topLevelItem(0);
  t.pane.dxMainFavorites->setCurrentItem(pRoot->child(2));
  Drop(t.pane.dxMainFavorites, Center(t.pane.dxMainFavorites, pRoot->child(0)));
  t.PopupOn(QStringLiteral("Pokladňa"), t.pane.dxMainFavorites);
  t.pane.mniVymazat->trigger();
  t.pane.dxMainHistory->setCurrentItem(Find(t.pane.dxMainHistory, QStringLiteral("Pokladňa")));
  ASSERT_TRUE(t.pane.PripravHistoryPopup(QPoint(5, 5)));
  t.pane.mniZmazUzol->trigger();
  t.pane.mniZmazNedavne->trigger();
  EXPECT_FALSE(TSYS_Navigation::ZapisNedavne(18));

  EXPECT_EQ(Snapshot(), sBefore);
  QStringList aShown;
  for (const auto& m : t.prompter.aMessages) {
    EXPECT_EQ(m.kind, TMsgKind::Warning) << m.sText.toStdString();
    aShown.append(m.sText);
  }
  const QString sOblubene = QStringLiteral("Nemáte právo na zmenu obľúbených položiek !");
  const QString sZlozky = QStringLiteral("Nemáte právo na úpravu zložiek !");
  const QString sNedavne = QStringLiteral("Nemáte právo na vymazanie nedávnych položiek !");
  EXPECT_EQ(aShown, QStringList({sOblubene, sOblubene, sZlozky, sZlozky, sZlozky, sOblubene, sOblubene, sNedavne,
                                 sNedavne}));
  EXPECT_TRUE(t.prompter.aQuestions.isEmpty());
  EXPECT_EQ(Dump(t.pane.dxMainFavorites), QStringLiteral("Obľúbené 0 #0 +\n"
                                                         "  Pokladňa 16 #2\n"
                                                         "  Banka 17 #2\n"
                                                         "  Faktúry 18 #2"));
}
