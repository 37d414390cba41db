// Compile-only: public signatures of MIDP 2.0 (JSR 118); the bodies never run.
package javax.microedition.lcdui;

import javax.microedition.midlet.MIDlet;

public class Display {
    Display() {
    }

    public static Display getDisplay(MIDlet m) {
        throw new RuntimeException();
    }

    public Displayable getCurrent() {
        throw new RuntimeException();
    }

    public void setCurrent(Displayable nextDisplayable) {
        throw new RuntimeException();
    }

    public void callSerially(Runnable r) {
        throw new RuntimeException();
    }

    public boolean vibrate(int duration) {
        throw new RuntimeException();
    }
}
