#pragma once
#include <QDate>
#include <QList>
#include <QString>

// Image indexes of the navigation nodes (the window maps them to icons).
enum TSYS_NavImage : int { nImgModul = 0, nImgTyp = 1, nImgZlozka = 2, nImgFunkcia = 3, nImgDen = 6 };

// One node of a navigation tree: its text, its number (a folder above 0, a function
// negated below 0, 0 for a grouping node), its image and its children.
struct TSYS_NavNode {
  QString sText;
  int nData = 0;
  int nImage = nImgModul;
  QList<TSYS_NavNode> aChildren;
};

// The stored values of one folder that the folder dialog and the copy need.
struct TSYS_ZlozkaUdaje {
  bool bFound = false;
  QString sNazov, sMaska, sNeponukat, sJednoznacna, sAdmin;
};

// The data behind the navigation pane: the menu tree read from the catalogue, the
// favourites (ksz.oblubene) and the recent items (ksz.nedavne) with their writes,
// and the folder operations of the menu tree. No widgets: the pane turns the nodes
// into tree items and asks the user; these routines do the SQL.
//
// The readers raise EKolmar when their query fails (their caller reports it). The
// writers report their own failure through SYS_Error and return false; in a
// read-only session they refuse (with a warning, except the silent recording of an
// opened folder) before anything is written.
class TSYS_Navigation {
public:
  // "Today" of the recent-item groups; invalid: the server's current date.
  QDate dDnes;

  // The menu tree: modules, their folder kinds, and under each kind the offered
  // folders or (kind 8) the functions, in the order of the catalogue query.
  static QList<TSYS_NavNode> Strom();
  // The favourites: nothing, or one root "Obľúbené" holding them in stored order.
  static QList<TSYS_NavNode> Oblubene();
  // The recent folders by day groups "Dnes", "Včera", "Týždeň", "Mesiac", "Staršie",
  // newest first within a group; groups without rows are left out.
  QList<TSYS_NavNode> Nedavne() const;
  // The group of a folder opened on dDen, seen on dDnes; '' for a day after dDnes.
  static QString SkupinaNedavnych(const QDate& dDen, const QDate& dDnes);

  // Adds a folder (or a negated function number) at the end; one already there stays where it is.
  static bool PridatOblubene(int nCislo);
  static bool VymazatOblubene(int nCislo);
  // Stores the favourites in the order of aCisla as positions 1, 2, 3 …; rows not in
  // the list (added meanwhile by another user) follow in their old order.
  static bool UlozPoradie(const QList<int>& aCisla);

  // Notes the opening of a folder with the server's time; skipped silently in a
  // read-only session.
  static bool ZapisNedavne(int nZlozka);
  static bool ZmazNedavne(const QList<int>& aZlozky);
  static bool ZmazVsetkyNedavne();

  // False, after a warning, in a read-only session.
  static bool SmieMenitOblubene();
  static bool SmieMenitNedavne();
  static bool SmieMenitZlozky();

  // Whether the user may rename, copy and delete the folder: only folders of the
  // classes 23, 31, 32, 34, 35, 36, 37 and 52, which users may keep copies of.
  static bool UpravitelnaZlozka(int nZlozka);
  // Raises EKolmar when the query fails.
  static TSYS_ZlozkaUdaje CitajZlozku(int nZlozka);
  // Renames folder nZlozka in one transaction; another folder of the same name
  // (letter case and trailing blanks ignored) is refused. True when committed.
  static bool PremenujZlozku(int nZlozka, const QString& sNazov, const QString& sMaska, const QString& sNeponukat);
  // Copies template folder nVzor under a new name into its place in the tree, found
  // by the texts of its kind and module nodes. The new number, or -1.
  static int KopirujZlozku(int nVzor, const QString& sNazov, const QString& sMaska, const QString& sTyp,
                           const QString& sModul);
  // Asks, refuses a system folder, deletes the folder (refused while it holds
  // records). True when deleted.
  static bool VymazZlozku(int nZlozka);
};
