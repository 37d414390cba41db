package javax.microedition.lcdui;

// MIDP 2.0, with the members a generated GameCanvas source and its key constants reach.
public abstract class Canvas extends Displayable {
    public static final int KEY_NUM0 = 48;
    public static final int KEY_NUM1 = 49;
    public static final int KEY_NUM2 = 50;
    public static final int KEY_NUM3 = 51;
    public static final int KEY_NUM4 = 52;
    public static final int KEY_NUM5 = 53;
    public static final int KEY_NUM6 = 54;
    public static final int KEY_NUM7 = 55;
    public static final int KEY_NUM8 = 56;
    public static final int KEY_NUM9 = 57;
    public static final int KEY_STAR = 42;
    public static final int KEY_POUND = 35;

    protected Canvas() {
    }

    protected abstract void paint(Graphics g);

    public final void repaint() {
    }

    public void setFullScreenMode(boolean mode) {
    }

    protected void keyPressed(int keyCode) {
    }
}
