#pragma once
#include "reports/insurance/REP_MZDSocPoistXml.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TSYS_DataSet;
struct TREP_MvppHlavicka;
struct TREP_SocPoistFondy;

// One step of a template's placeholder table: what a line must hold for the step
// to act ("||Pnn||", or a text of the template such as "<ucet>"), and then either
// every occurrence replaced by the value or the whole line dropped.
struct TREP_SablonaKrok {
  QString sZnak, sHodnota;
  bool bVynechat = false;
  // The value is markup the program builds from fixed texts (an attribute with
  // its quotes), inserted as it stands; every other value is escaped.
  bool bZnacky = false;
};

// The form templates the program installs ("images/<name>.sbl", code page
// Windows-1250), filled line by line: each step of a placeholder table applied in
// its order to the line as the earlier steps left it, empty lines (dropped or
// empty in the template) left out, and the line still holding a row marker
// repeated once per row with the row's own table. The agency's old premium
// reports and the single registration list are written so.
class TREP_MZDSocPoistSablona {
public:
  using TKroky = QList<TREP_SablonaKrok>;

  // Step n's placeholder, "||P07||".
  static QString Zastupca(int n);
  // A step replacing placeholder n by s; with bVolitelny an empty s drops the line.
  static TREP_SablonaKrok Text(int n, const QString& s, bool bVolitelny = false);
  // A step dropping the line holding sZnak (a placeholder or a text).
  static TREP_SablonaKrok Vynechaj(const QString& sZnak) { return {sZnak, QString(), true, false}; }

  // The template's lines; a template that cannot be read raises EKolmar naming it.
  static QStringList Citaj(const QString& sSubor);
  // The filled lines. A line holding sRiadok after aKroky is the pattern of the
  // rows of pRiadky: fRiadok gives the steps of the current row and its number from
  // 1; the pattern itself is not written.
  static QStringList Vypln(const QStringList& aSablona, const TKroky& aKroky, const QString& sRiadok = QString(),
                           TSYS_DataSet* pRiadky = nullptr,
                           const std::function<TKroky(TSYS_DataSet&, int)>& fRiadok = {});
  // The agency's file of the lines: UTF-8 with a byte-order mark, every line ended
  // by CR LF.
  static QByteArray Subor(const QStringList& aRiadky);

  // The premium report of koren's kind (the monthly report or that of irregular
  // incomes) of the periods up to 2012 from its template's lines.
  static QStringList Vypln(const QStringList& aSablona, TREP_MvppVerzia::TKoren koren, const TREP_MvppHlavicka& h,
                           const TREP_SocPoistFondy& f, TSYS_DataSet& priloha);
};
