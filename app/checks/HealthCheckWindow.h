#pragma once

#include "AgregatorList.h"
#include "HealthCheck.h"
#include "HealthCheckResult.h"
#include "checks/CheckWindow.h"

// The catalogue health check's window: a row per entry, sortable, and a button that marks the selected
// entries as not working.
class HealthCheckWindow final : public CheckWindowOf<HealthCheck>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HealthCheckWindow)

public:
    enum Column { NumberColumn, AddressColumn, NameColumn, OutcomeColumn, FieldsColumn, ColumnCount };

    explicit HealthCheckWindow(QWidget *parent = nullptr);
    ~HealthCheckWindow() override;

    // Shows the window and checks `entries`, replacing the previous run and its table.
    void start(const AgregatorList &catalogue);

Q_SIGNALS:
    void markDeadRequested(const QStringList &urls);

private:
    void addResult(const HealthCheckResult &result);
    void onFinished(bool cancelled);
    void markSelectedDead();

    QPushButton *m_markDead;
    int m_opens = 0;
    int m_failed = 0;
};
