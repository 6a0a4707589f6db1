#include "window_fixture.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

class TstReceivePage : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstReceivePage)
#include "tst_receive_page.moc"
