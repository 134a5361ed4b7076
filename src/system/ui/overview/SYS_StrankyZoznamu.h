#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TSYS_DataSet;
class TSYS_Grid;

// A long list shown a page at a time: the dataset holds a window of the list's
// rows in the list's order (its ORDER BY, then the record number, so that every
// row has one place). A window is read by key: the rows around one row of the list
// (the one the user stands on), those before it and those after it in the list's
// order, so that a row another session adds or removes elsewhere in the list
// neither shows twice nor hides a row as the user walks on. The first window is
// the list's one read. The grid's keys (arrows, PgUp/PgDn, Home/End), its scroll
// bar and its incremental search move the window where the user goes; walking on
// in one direction reads windows growing up to a bound. A grouping, sort, filter,
// summary, selection of every row or export needs all of them, and reads the rest
// first. Without more rows than one window, nothing differs from a list read whole.
class TSYS_StrankyZoznamu : public QObject {
public:
  // Rows a window holds at least; more when the grid shows more than a third of them.
  static constexpr int nStrana = 100;
  // Windows read as the user walks on grow up to this many times their first size.
  static constexpr int nNajviacKrat = 3;

  // Reads dataset ds, shown by grid, by windows from its next open through Otvor on;
  // the grid's model holds it (TSYS_Grid::CitajPoOknach).
  TSYS_StrankyZoznamu(TSYS_DataSet& ds, TSYS_Grid& grid);

  // Every row of the list read (NacitajVsetko); a failure is reported.
  void VsetkyRiadky();

  // Opens the dataset's statement (its SQL ending in ORDER BY) at its first window;
  // raises as Open does. A list whose order is not a list of its columns is read whole.
  void Otvor();
  // Every row of the list is held.
  bool Cely() const { return bZaciatok && bKoniec; }
  // Reads made from a window's read (its statement and parameters) that travel in
  // that read's trip on connection c: the form a look-up list was opened for reads
  // what it takes of the row picked over the rows shown, so that the pick costs no
  // trip of its own. They go with the windows a user lands on (the first, a typed
  // search's, a record's, Home/End); a window read as the keys or the scroll bar
  // walk on carries none, for each would run the window's statement twice.
  using TCitaniaSOknom = std::function<QList<TSYS_Connection::TRead>(TSYS_Connection& c, const TSYS_Connection::TRead& okno)>;
  void CitajSOknom(TCitaniaSOknom f) { fSOknom = std::move(f); }

  // For one pick's scope: the look-up list opened next sends the reads f makes with
  // each of its windows (Prevezmi). What they read and the form did not take is
  // forgotten when the scope ends, so that no later read, after other sessions'
  // changes, takes it.
  class TSVyberom {
  public:
    explicit TSVyberom(TCitaniaSOknom f);
    ~TSVyberom();
    TSVyberom(const TSVyberom&) = delete;
    TSVyberom& operator=(const TSVyberom&) = delete;
    struct TStav;

  private:
    std::shared_ptr<TStav> pStav;
  };
  // The reads the look-up list opened now sends with its windows, of the pick's scope
  // (TSVyberom); none without one. Taken once: a list that list opens in turn sends none.
  static TCitaniaSOknom Prevezmi();

  // Rows of the whole list, counted by the server when asked.
  int Pocet() const;
  // Reads every row of the list, the current record staying current.
  void NacitajVsetko();
  // Makes record nCislo the current one, reading the window it is in; false when the
  // list does not hold it.
  bool NaZazname(int nCislo);
  // The window holding the list's first row whose field nField starts with sText
  // (letter case ignored); false when no row does.
  bool Hladaj(int nField, const QString& sText);

protected:
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  // One column of the list's order.
  struct TClen {
    QString sStlpec;
    bool bZostupne = false;
  };
  // The columns of order sPoradie ("a, b DESC, ..."); empty when a term is more than a
  // column and its direction.
  static std::vector<TClen> Cleny(const QString& sPoradie);
  // Reads the window around record nKotva: nPred rows of the list up to it (itself
  // included) and nPo after it. Record nCislo becomes current when held; the grid's
  // top row becomes record nHore when that is held. Where the list no longer holds
  // record nKotva (another session removed it), the nearest row held that it still
  // has stands in for it, or else the list's first window is read; false then. Where
  // it no longer holds nCislo, its nearest neighbour becomes current, the one on side
  // nSmerCisla (+1 after it, -1 before it) first: a key read before the key moves
  // takes the side the key moves from, a scroll after the move the side it goes to.
  bool Okolo(int nKotva, int nPred, int nPo, int nCislo, int nHore = 0, int nSmerCisla = -1);
  // Record nCislo, then the rows held nearest to it, those on side nSmerA first, each
  // with its side (+1 after, -1 before; 0 for nCislo).
  QList<std::pair<int, int>> Susedia(int nCislo, int nSmerA) const;
  // The window at the list's start, or at its end (bKoniecA).
  void Kraj(bool bKoniecA);
  // Runs sSql as the dataset's statement, then makes nCislo current and nHore the
  // top row where held.
  void Citaj(const QString& sSql, int nCislo, int nHore);
  // Opens the dataset's statement, fSOknom's reads travelling with it.
  void OtvorOkno();
  // A walk at the window's edge in direction nSmerA (+1 down, -1 up): the window
  // read grows while the walk goes on the same way.
  int Krok(int nSmerA);
  // The list's order over alias sAlias's columns; reversed when bObratene.
  QString Poradie(const QString& sAlias, bool bObratene) const;
  // The list's statement without its order, as a subquery named sAlias.
  QString Zoznam(const QString& sAlias) const;
  // Row sRiadok comes after row sKotva in the list's order.
  QString Za(const QString& sRiadok, const QString& sKotva) const;
  bool HladajVZozname(int nField, const QString& sText);
  int Velkost() const;             // rows of a first window
  int Viditelne() const;           // rows the grid shows at once
  int Aktualny() const;            // the current row's place among the rows held; -1 without one
  int CisloRiadku(int nRow) const; // record number of dataset row nRow
  int Riadok(int nCislo) const;    // dataset row of record nCislo; -1 when not held
  int CisloHore() const;           // record number of the grid's top row, 0 without one
  void Posun(int nValue);          // the scroll bar moved

  TSYS_DataSet& ds;
  TSYS_Grid& grid;
  QString sZaklad;  // the list's statement without its ORDER BY
  QString sPoradie; // its order, the record number last
  std::vector<TClen> aPoradie; // the same, by column; empty when the order is no list of columns
  int nDrzane = 0;
  bool bZaciatok = true, bKoniec = true; // the rows held begin / end the list
  mutable int nPocet = -1; // -1: not counted yet
  int nSmer = 0, nKrat = 1; // the walk's direction and its window's growth
  bool bCitam = false; // a window is being read: the moves it makes move nothing
  TCitaniaSOknom fSOknom; // CitajSOknom
  bool bKrokom = false;   // the window now read is a walk's step (Krok): fSOknom's reads stay
};
