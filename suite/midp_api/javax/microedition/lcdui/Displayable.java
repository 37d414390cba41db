// Compile-only: public signatures of MIDP 2.0 (JSR 118); the bodies never run.
package javax.microedition.lcdui;

public abstract class Displayable {
    Displayable() {
    }

    public boolean isShown() {
        throw new RuntimeException();
    }

    public void addCommand(Command cmd) {
        throw new RuntimeException();
    }

    public void removeCommand(Command cmd) {
        throw new RuntimeException();
    }

    public void setCommandListener(CommandListener l) {
        throw new RuntimeException();
    }

    public int getWidth() {
        throw new RuntimeException();
    }

    public int getHeight() {
        throw new RuntimeException();
    }
}
