#pragma once

#include <QDockWidget>

// A dock whose contents are made the first time it is shown or asked to show, not with the
// window: a start-up pays only for the docks in view. Until then the dock holds no widget; its
// methods remember what they are told, and the contents, once made, show it.
class LazyDock : public QDockWidget {
    Q_OBJECT

public:
    // One of the contents' widgets, reached from outside the dock: reaching it makes the
    // contents, so that it is never missing, shown or not.
    template <class T> class Part {
    public:
        explicit Part(LazyDock* dock) : dock_(dock) {}
        // A copy (one in a braced list of widgets) reads the dock's own part, made or not.
        Part(const Part& other) : dock_(other.dock_), origin_(other.origin()) {}
        Part& operator=(const Part&) = delete;
        // Inside the dock's makeContents.
        Part& operator=(T* widget) {
            widget_ = widget;
            return *this;
        }
        T* get() const {
            dock_->makeContentsNow();
            return origin()->widget_;
        }
        // The widget if the contents are made, else none; never makes them.
        T* existing() const { return origin()->widget_; }
        T* operator->() const { return get(); }
        T& operator*() const { return *get(); }
        operator T*() const { return get(); }

    private:
        const Part* origin() const { return origin_ ? origin_ : this; }

        LazyDock* dock_;
        const Part* origin_ = nullptr;
        T* widget_ = nullptr;
    };

    LazyDock(const QString& title, QWidget* parent);

    bool contentsMade() const { return made_; }
    // Makes the contents unless they are made: the dock's widget, and what it was told shown.
    void makeContentsNow();
    void setVisible(bool visible) override;

protected:
    // The dock's widget with everything in it.
    virtual QWidget* makeContents() = 0;
    // Brings the new contents in line with what the dock was told before they were made.
    virtual void fillContents() = 0;
    bool event(QEvent* event) override;

private:
    bool made_ = false;
    bool making_ = false;
};
