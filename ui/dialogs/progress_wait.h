#pragma once

#include <functional>

class QEventLoop;
class QProgressDialog;
class QString;
class QWidget;

// Runs loop, which the work quits once finished() holds, while the user's input is held back:
// for half a second without a dialog, so that a read done by then passes without one flashing
// up, then with a modal progress dialog over window showing caption, whose 取消 gives the wait
// up. The bar counts maximum steps from value(), or only says that the work goes on where
// maximum is 0; shown points to the dialog while it shows, for the work to move the bar.
// Whether the work finished: not when cancelled or when the application quits.
bool WaitWithProgress(QWidget* window, const QString& caption, int maximum, QEventLoop& loop,
                      const std::function<bool()>& finished, const std::function<int()>& value = {},
                      QProgressDialog** shown = nullptr);
