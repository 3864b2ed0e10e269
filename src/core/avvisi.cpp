#include "core/avvisi.h"

#include "data/database.h"

#include <QPointer>
#include <QTimer>

namespace vesk {

namespace {

// One follower: its tables and what it does; one run per burst of notices.
class Seguace : public QObject {
public:
    Seguace(QObject *contesto, QStringList tabelle, std::function<void()> fai)
        : QObject(contesto), tabelle_(std::move(tabelle)), fai_(std::move(fai))
    {
        id_ = data::osservaModifiche([this](const QString &, const QStringList &scritte) { ascolta(scritte); });
    }
    ~Seguace() override { data::smettiDiOsservare(id_); }

private:
    void ascolta(const QStringList &scritte)
    {
        if (inAttesa_)
            return;
        for (const QString &t : scritte)
            if (tabelle_.contains(t, Qt::CaseInsensitive)) {
                inAttesa_ = true;
                QTimer::singleShot(0, this, [this] {
                    inAttesa_ = false;
                    fai_();
                });
                return;
            }
    }

    QStringList tabelle_;
    std::function<void()> fai_;
    int id_ = 0;
    bool inAttesa_ = false;
};

} // namespace

void seguiModifiche(QObject *contesto, const QStringList &tabelle, std::function<void()> fai)
{
    new Seguace(contesto, tabelle, std::move(fai));
}

} // namespace vesk
