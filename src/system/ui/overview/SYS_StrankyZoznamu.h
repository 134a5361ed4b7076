#pragma once
#include <QObject>
#include <QString>

class TSYS_DataSet;
class TSYS_Grid;

// A long list shown a page at a time: the dataset holds a window of the list's
// rows in the list's order (its ORDER BY, then the record number, so that every
// row has one place), read by LIMIT and OFFSET; the first window is the list's one
// read, and the rows are counted only once a key leads past a full window. The grid's keys (arrows, PgUp/PgDn,
// Home/End), its scroll bar and its incremental search move the window where the
// user goes; a grouping, sort, filter, summary, selection of every row or export
// needs all of them, and reads the rest first. Without more rows than one window,
// nothing differs from a list read whole.
class TSYS_StrankyZoznamu : public QObject {
public:
  // Rows a window holds at least; more when the grid shows more than a third of them.
  static constexpr int nStrana = 100;

  // Reads dataset ds, shown by grid, by windows from its next open through Otvor on;
  // it goes with pParent (the overview holding both).
  TSYS_StrankyZoznamu(TSYS_DataSet& ds, TSYS_Grid& grid, QObject* pParent);
  ~TSYS_StrankyZoznamu() override;

  // The windows of dataset ds; null when it is read whole.
  static TSYS_StrankyZoznamu* Pre(const TSYS_DataSet& ds);
  // Every row of dataset p read, when it is read by windows; a failure is reported.
  static void VsetkyRiadky(TSYS_DataSet* p);

  // Opens the dataset's statement (its SQL ending in ORDER BY) at its first window;
  // raises as Open does.
  void Otvor();
  // Every row of the list is held.
  bool Cely() const { return nOd == 0 && nPocet >= 0 && nDrzane >= nPocet; }
  // Rows of the whole list, counted by the server the first time a full window asks.
  int Pocet() const;
  int Odkial() const { return nOd; }    // place in the list of the first row held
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
  // Reads the window from place nOdA (clamped), making record nCislo current when it
  // is held; the grid's top row becomes record nHore when that is held.
  void Okno(int nOdA, int nCislo, int nHore = 0);
  bool HladajVZozname(int nField, const QString& sText);
  int Velkost() const;             // rows a window holds
  int Viditelne() const;           // rows the grid shows at once
  int Aktualny() const;            // the current row's place in the list; -1 without one
  int CisloRiadku(int nRow) const; // record number of dataset row nRow
  int CisloHore() const;           // record number of the grid's top row, 0 without one
  void Posun(int nValue);          // the scroll bar moved
  // Place in the list and record number of the first row under sPodmienka (on the
  // columns of the list as "r.<column>"); nullopt-like -1 when none.
  std::pair<int, int> Prvy(const QString& sPodmienka, const QVariant& hodnota) const;

  TSYS_DataSet& ds;
  TSYS_Grid& grid;
  QString sZaklad;  // the list's statement without its ORDER BY
  QString sPoradie; // its order, the record number last
  int nOd = 0, nDrzane = 0;
  mutable int nPocet = -1; // -1: not counted yet
  bool bCitam = false; // a window is being read: the moves it makes move nothing
};
