// Compile-only: public signatures of MIDP 2.0 (JSR 118); the bodies never run.
package javax.microedition.midlet;

public abstract class MIDlet {
    protected MIDlet() {
    }

    protected abstract void startApp() throws MIDletStateChangeException;

    protected abstract void pauseApp();

    protected abstract void destroyApp(boolean unconditional) throws MIDletStateChangeException;

    public final void notifyDestroyed() {
        throw new RuntimeException();
    }

    public final void notifyPaused() {
        throw new RuntimeException();
    }

    public final void resumeRequest() {
        throw new RuntimeException();
    }

    public final String getAppProperty(String key) {
        throw new RuntimeException();
    }
}
