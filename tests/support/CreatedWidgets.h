#pragma once
#include <QList>
#include <QObject>

// Counts the widgets created while it lives, also those deleted again meanwhile: a
// widget sends itself QEvent::Create as it is constructed, which an event filter of
// the application sees.
class TCreatedWidgets : public QObject {
public:
  TCreatedWidgets();
  ~TCreatedWidgets() override;

  int Count() const { return nCount; }

  // What a bulk posting run over the records aDoklady of class nTrieda builds, run
  // by the posting engine as a batch job runs it, without an overview (bJU: the
  // single-entry run): the widgets created while it ran, and how many more there
  // are after it than before.
  struct TRun {
    int nCreated = 0;
    int nLeft = 0;
  };
  static TRun Posting(int nTrieda, const QList<int>& aDoklady, bool bJU = false);
  // The widgets of the record form of class nTrieda, built and freed: what a write
  // through the form, rather than through the class's record, would create.
  static int RecordForm(int nTrieda);

protected:
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  int nCount = 0;
};
