package javax.microedition.midlet;

// MIDP 2.0, with what a game's MIDlet needs to close itself.
public abstract class MIDlet {
    protected MIDlet() {
    }

    public final void notifyDestroyed() {
    }
}
