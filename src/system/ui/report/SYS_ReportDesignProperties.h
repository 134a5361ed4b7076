#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TSYS_Report;
class TSYS_ReportPage;
class TSYS_ReportBand;
class TSYS_ReportObject;

// The property list of the template designer: for a page, a band or an object, its
// properties as Slovak labels and texts, each with the setter that reads a typed
// text back (EKolmar naming the property for a text it cannot read).
class TSYS_ReportDesignProperties {
public:
  struct TProperty {
    QString sLabel;
    QString sValue;
    std::function<void(const QString&)> fSet; // empty: shown only
    QStringList aChoices;                     // the texts the value may take; empty: any
  };
  static std::vector<TProperty> OfPage(TSYS_ReportPage& page);
  static std::vector<TProperty> OfBand(TSYS_ReportBand& band);
  static std::vector<TProperty> OfObject(TSYS_ReportObject& object);
  // The Slovak name of a band's kind, as the designer shows it and offers new bands.
  static QString BandKindName(int nKind);
};
